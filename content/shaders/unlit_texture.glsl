//! name Unlit/Texture
//! queue 2000
//! blend Opaque

void main() {
    result = texture(_MainTex, uv);
}
