#version 330 core
#pragma keywords DR_DOTS FOG_OF_WAR NATION_SELECTED DESTROYED DIRTY_BOMB COBALT CAPITAL
// A country tile: the owner's day colour comes from the vertex colours, its night colour from
// texture channel 1; where their alpha is 0 the free land shows, one shade per tile so that
// neighbours stay apart. The sun decides how much of the night colour shows.
in vec3 v_World;
in vec4 v_Day;
in vec4 v_Night;
flat in vec3 v_Land;
uniform vec4 _SunDirection;
uniform vec4 _StateColor;  // the look of the destroyed, dirty and cobalt states
uniform float _DRRocketCount;
uniform float _FogOfWarVisibility;
// The match's painted textures (R8 ones read in alpha), on the globe's longitude-latitude
// mapping; read only while _GlobePainted is 1.
uniform sampler2D _SurfaceTex;
uniform sampler2D _CharredRevealTex;
uniform sampler2D _FogOfWarTex;
uniform float _GlobePainted;
uniform float u_Time;
out vec4 fragColor;

vec2 GlobeUv(vec3 direction) {
    return vec2(atan(direction.z, direction.x) / 6.2831853 + 0.5, asin(clamp(direction.y, -1.0, 1.0)) / 3.14159265 + 0.5);
}

void main() {
    vec3 normal = normalize(v_World);
    vec2 globeUv = GlobeUv(normal);
    float sun = dot(normal, normalize(_SunDirection.xyz));
    float daylight = smoothstep(-0.2, 0.2, sun);
    vec3 land = v_Land;
    vec3 day = mix(land, v_Day.rgb, v_Day.a) * (0.6 + 0.4 * clamp(sun, 0.0, 1.0));
    vec3 night = mix(land * 0.22, v_Night.rgb, v_Night.a);
    vec3 color = mix(night, day, daylight);

    if (_GlobePainted > 0.5) {
        // Scorched ground: near black with a little brown, broken up by a fine ripple.
        float charred = texture(_CharredRevealTex, globeUv).a;
        float grain = 0.85 + 0.15 * sin(dot(v_World, vec3(37.0, 41.0, 43.0)));
        vec3 scorched = vec3(0.09, 0.06, 0.045) * grain * (0.5 + 0.5 * daylight);
        color = mix(color, scorched, clamp(charred * 1.1, 0.0, 0.92));
        vec4 surface = texture(_SurfaceTex, globeUv);
        color = mix(color, surface.rgb * (0.45 + 0.55 * daylight), surface.a);
    }

#if defined(DESTROYED) || defined(DIRTY_BOMB) || defined(COBALT)
    // Stripes across the globe mark a ruined country.
    float stripes = step(0.5, fract((v_World.x + v_World.y + v_World.z) * 3.0));
    color = mix(color, _StateColor.rgb * (0.75 + 0.25 * daylight), 0.6 + 0.25 * stripes);
#endif
#ifdef COBALT
    color += _StateColor.rgb * 0.15 * (0.5 + 0.5 * sin(u_Time * 3.0));
#endif
#ifdef NATION_SELECTED
    color = mix(color, vec3(1.0), 0.3 + 0.12 * sin(u_Time * 6.0));
#endif
#ifdef DR_DOTS
    if (_DRRocketCount > 0.0) {
        vec3 cell = fract(v_World * 6.0) - 0.5;
        float spot = step(length(cell), 0.12 + 0.03 * min(_DRRocketCount, 6.0));
        color = mix(color, vec3(1.0, 0.25, 0.2), spot * 0.85);
    }
#endif
#ifdef FOG_OF_WAR
    float revealed = _GlobePainted > 0.5 ? texture(_FogOfWarTex, globeUv).a : 0.0;
    color *= 1.0 - 0.55 * clamp(_FogOfWarVisibility, 0.0, 1.0) * (1.0 - revealed);
#endif
    fragColor = vec4(color, 1.0);
}
