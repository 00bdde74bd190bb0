// Lit surface: _Color x _MainTex, lit by the ambient colours and the lights,
// plus _EmissionColor (for things that glow: coins, exits, laser posts).
// Built without TEXTURED for flat colours (the 1 x 1 white default) and
// without LOCAL_LIGHTS on frames with no spot or point light: a software
// renderer pays for every fetch, varying and branch side on every pixel.
#ifdef VERTEX
#include "Shaders/Lighting"
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
#ifdef LOCAL_LIGHTS
out vec3 v_Normal;
out vec3 v_WorldPosition;
#endif
#ifdef TEXTURED
out vec2 v_TexCoord;
#endif
out vec3 v_Light;
// The same position in every build: the local lights redraw lit surfaces over
// themselves and must meet the depth they left exactly.
invariant gl_Position;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  vec3 n = normalize(u_NormalMatrix * a_Normal);
#ifdef LOCAL_LIGHTS
  v_WorldPosition = world.xyz;
  v_Normal = n;
#endif
#ifdef TEXTURED
  v_TexCoord = a_TexCoord;
#endif
  v_Light = AmbientLight(n) + DirectionalLight(n);
  gl_Position = u_ViewProjection * world;
}
#endif

#ifdef FRAGMENT
#include "Shaders/Lighting"
#ifdef LOCAL_LIGHTS
in vec3 v_Normal;
in vec3 v_WorldPosition;
#endif
#ifdef TEXTURED
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
#endif
in vec3 v_Light;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
out vec4 o_Color;
void main() {
  vec4 albedo = _Color;
#ifdef TEXTURED
  albedo *= texture(_MainTex, v_TexCoord);
#endif
  vec3 light = v_Light;
#ifdef LOCAL_LIGHTS
  light += LocalLight(normalize(v_Normal), v_WorldPosition);
#endif
  o_Color = vec4(albedo.rgb * light + _EmissionColor.rgb, albedo.a);
}
#endif
