// The 2D pass: screen-pixel quads (origin bottom left) in the vertex colour x
// _MainTex. Glyph atlases are single-channel textures that read as white with
// the coverage in alpha. Plain quads use the build without TEXTURED.
#ifdef VERTEX
in vec2 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform vec2 u_ScreenSize;
uniform float u_Depth;  // 0, or 1 for a background laid behind what is drawn
#ifdef TEXTURED
out vec2 v_TexCoord;
#endif
out vec4 v_Color;
void main() {
#ifdef TEXTURED
  v_TexCoord = a_TexCoord;
#endif
  v_Color = a_Color;
  gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, u_Depth, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
#ifdef TEXTURED
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
#endif
out vec4 o_Color;
void main() {
  o_Color = v_Color;
#ifdef TEXTURED
  o_Color *= texture(_MainTex, v_TexCoord);
#endif
}
#endif
