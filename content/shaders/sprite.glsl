//! name Sprites/Default
//! tint _TintColor

void main() {
    result = texture(_MainTex, uv) * color;
}
