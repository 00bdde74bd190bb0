// Shared lighting of the lit shaders: ambient from three colours by the
// surface's facing, up to two directional lights, and up to four spot or
// point lights. The first two are smooth over low-poly faces and run per
// vertex (flat faces come out exact); the local lights run per pixel, so the
// night spot light draws a round pool; shaders call them only in their
// LOCAL_LIGHTS build, so frames without such lights do not pay for them.
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientEquator;
uniform vec3 u_AmbientGround;
uniform int u_DirCount;
uniform vec3 u_DirDirection[2];
uniform vec3 u_DirColor[2];
uniform int u_LocalCount;
uniform vec4 u_LocalPosition[4];   // xyz position, w range
uniform vec4 u_LocalDirection[4];  // xyz direction, w cos of the cone's edge (-2: a point light)
uniform vec4 u_LocalColor[4];      // rgb colour x intensity, w cos where the edge softening starts

vec3 AmbientLight(vec3 n) {
  return n.y >= 0.0 ? mix(u_AmbientEquator, u_AmbientSky, n.y) : mix(u_AmbientEquator, u_AmbientGround, -n.y);
}

vec3 DirectionalLight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 2; ++i) {
    if (i >= u_DirCount) break;
    sum += u_DirColor[i] * max(dot(n, -u_DirDirection[i]), 0.0);
  }
  return sum;
}

vec3 OneLocalLight(int i, vec3 n, vec3 worldPosition) {
  vec3 toLight = u_LocalPosition[i].xyz - worldPosition;
  float d2 = max(dot(toLight, toLight), 1e-8);
  vec3 l = toLight * inversesqrt(d2);
  float x2 = min(d2 / (u_LocalPosition[i].w * u_LocalPosition[i].w), 1.0);
  float falloff = (1.0 - x2) * (1.0 - x2);
  if (u_LocalDirection[i].w > -1.5) falloff *= smoothstep(u_LocalDirection[i].w, u_LocalColor[i].w, dot(-l, u_LocalDirection[i].xyz));
  return u_LocalColor[i].rgb * (max(dot(n, l), 0.0) * falloff);
}

// The first light (the night spot light, nearly always the only one) is
// spelt out; a software renderer pays for every loop turn per pixel.
vec3 LocalLight(vec3 n, vec3 worldPosition) {
  vec3 sum = OneLocalLight(0, n, worldPosition);
  for (int i = 1; i < 4; ++i) {
    if (i >= u_LocalCount) break;
    sum += OneLocalLight(i, n, worldPosition);
  }
  return sum;
}
