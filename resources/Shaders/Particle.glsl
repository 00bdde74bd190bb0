// Particles: camera-facing quads in the vertex colour x _Color x _MainTex,
// cut to a soft round dot (_Softness: 0 a hard disc, 1 a glow that fades
// from the centre). The texture is fetched only in the TEXTURED build.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
out vec2 v_TexCoord;
out vec4 v_Color;
void main() {
  v_TexCoord = a_TexCoord;
  v_Color = a_Color;
  gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec2 v_TexCoord;
in vec4 v_Color;
uniform vec4 _Color;
uniform float _Softness;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif
out vec4 o_Color;
void main() {
  float r = length(v_TexCoord * 2.0 - 1.0);
  float mask = 1.0 - smoothstep(1.0 - max(_Softness, 0.02), 1.0, r);
  vec4 c = _Color * v_Color;
#ifdef TEXTURED
  c *= texture(_MainTex, v_TexCoord);
#endif
  o_Color = vec4(c.rgb, c.a * mask);
}
#endif
