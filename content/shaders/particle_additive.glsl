//! name Particles/Additive
//! tint _TintColor
//! blend Add

void main() {
    result = texture(_MainTex, uv) * color;
}
