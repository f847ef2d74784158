//! name Particles/Alpha Blended
//! tint _TintColor

void main() {
    result = texture(_MainTex, uv) * color;
}
