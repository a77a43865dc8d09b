#version 330 core
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_Uv1;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToClip;
uniform vec4 _LandColor;
uniform float _LandShade;  // how far the shades of neighbouring tiles spread
out vec3 v_World;
out vec4 v_Day;
out vec4 v_Night;
flat out vec3 v_Land;

float Hash(vec3 p) {
    return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main() {
    // A hair above the ocean and the globe's other layers.
    vec3 world = (u_ObjectToWorld * vec4(a_Position, 1.0)).xyz * 1.0015;
    v_World = world;
    v_Day = a_Color;
    v_Night = a_Uv1;
    // The free land's shade, one per tile (from where the tile stands), a second hash tinting
    // some tiles greener and others browner.
    vec3 cell = floor(u_ObjectToWorld[3].xyz * 40.0);
    float shade = 1.0 + _LandShade * (Hash(cell) * 2.0 - 1.0);
    float tint = Hash(cell + vec3(7.0)) - 0.5;
    v_Land = _LandColor.rgb * shade + vec3(-0.03, 0.05, -0.02) * tint * _LandShade * 6.0;
    gl_Position = u_WorldToClip * vec4(world, 1.0);
}
