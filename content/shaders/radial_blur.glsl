//! name Ombrix Shader System/Unlit/OmbrixRadialBlur
//! blend Opaque
//! passes 2

// Pass 0 smears the picture towards its centre; pass 1 mixes the smear in, the more the further out.
uniform float _SampleDist;
uniform float _SampleStrength;
uniform sampler2D _BlurTex;

const int kSamples = 8;

void main() {
    vec2 toCentre = 0.5 - uv;
#if PASS == 0
    result = vec4(0.0);
    for (int i = 0; i < kSamples; ++i) {
        result += texture(_MainTex, uv + toCentre * _SampleDist * float(i) / float(kSamples)) / float(kSamples);
    }
#else
    result = mix(texture(_MainTex, uv), texture(_BlurTex, uv), clamp(length(toCentre) * _SampleStrength, 0.0, 1.0));
#endif
}
