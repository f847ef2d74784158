//! name Ombrix Shader System/Shadow/PlaneShdow
//! queue 2500
//! tint _ShadowCol
//! flatten

void main() {
    result = texture(_MainTex, uv).a * color;
}
