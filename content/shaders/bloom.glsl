//! name Ombrix Shader System/Unlit/OmbrixBloom
//! blend Opaque
//! passes 4

// Pass 0 keeps the bright parts, 1 and 2 blur them down and across, 3 adds them to the picture.
uniform vec4 _ColorMix;
uniform vec4 _Parameter;  // blur size, unused, intensity, brightness floor
uniform sampler2D _Bloom;

vec4 Blur(vec2 direction) {
    vec2 stride = direction * _Parameter.x / vec2(textureSize(_MainTex, 0));
    return texture(_MainTex, uv) * 0.4 +
           (texture(_MainTex, uv + stride) + texture(_MainTex, uv - stride)) * 0.2 +
           (texture(_MainTex, uv + 2.0 * stride) + texture(_MainTex, uv - 2.0 * stride)) * 0.1;
}

void main() {
#if PASS == 0
    result = vec4(max(texture(_MainTex, uv).rgb - _Parameter.w, 0.0) * _Parameter.z, 1.0);
#elif PASS == 1
    result = Blur(vec2(0.0, 1.0));
#elif PASS == 2
    result = Blur(vec2(1.0, 0.0));
#else
    result = vec4(texture(_MainTex, uv).rgb + texture(_Bloom, uv).rgb * _ColorMix.rgb, 1.0);
#endif
}
