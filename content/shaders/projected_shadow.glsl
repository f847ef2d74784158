//! name Ombrix Shader System/Shadow/Projected
//! blend Multiply

uniform mat4 ShadowMatrix;
uniform sampler2D _ShadowTex;

const float kDarkness = 0.4;

void main() {
    vec4 projected = ShadowMatrix * vec4(position, 1.0);
    vec2 spot = projected.xy / projected.w;
    float inside = step(max(abs(spot.x), abs(spot.y)), 1.0);
    result = vec4(vec3(1.0 - kDarkness * inside * texture(_ShadowTex, spot * 0.5 + 0.5).a), 1.0);
}
