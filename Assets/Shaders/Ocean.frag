#version 330 core
// The sea under the tiles: lit by the sun, with a glint and a brighter rim towards the edge.
in vec3 v_World;
uniform vec4 _Color;
uniform vec4 _NightColor;
uniform vec4 _RimColor;
uniform vec4 _SunDirection;
uniform vec3 u_CameraPosition;
out vec4 fragColor;

void main() {
    vec3 normal = normalize(v_World);
    vec3 sunDirection = normalize(_SunDirection.xyz);
    vec3 toCamera = normalize(u_CameraPosition - v_World);
    float sun = dot(normal, sunDirection);
    float daylight = smoothstep(-0.2, 0.2, sun);
    vec3 color = mix(_NightColor.rgb, _Color.rgb * (0.55 + 0.45 * clamp(sun, 0.0, 1.0)), daylight);
    float glint = pow(max(dot(reflect(-sunDirection, normal), toCamera), 0.0), 60.0);
    color += vec3(0.2) * glint * daylight;
    float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), 3.0);
    color = mix(color, _RimColor.rgb, rim * _RimColor.a);
    fragColor = vec4(color, 1.0);
}
