//! name Sprites/Grey

void main() {
    vec4 shown = texture(_MainTex, uv) * color;
    result = vec4(vec3(dot(shown.rgb, vec3(0.299, 0.587, 0.114))), shown.a);
}
