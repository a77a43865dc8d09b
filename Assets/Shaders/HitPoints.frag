#version 330 core
// Filled up to the hit points left, green when whole and red when nearly gone; the rest dim.
in float v_Along;
uniform float _HitPointsNormalized;
out vec4 fragColor;

void main() {
    vec3 health = mix(vec3(0.9, 0.15, 0.1), vec3(0.2, 0.9, 0.3), clamp(_HitPointsNormalized, 0.0, 1.0));
    fragColor = v_Along <= _HitPointsNormalized ? vec4(health, 0.95) : vec4(0.1, 0.1, 0.1, 0.6);
}
