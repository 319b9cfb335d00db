/*
 * Draws the engine's models with instancing, one batch per library model. init builds the shader
 * programs and puts meshes, sky grid and shadow quad on the GPU, and has to succeed before render
 * is called. Each frame, collect sorts the visible objects into batches and gathers shadows, the
 * kept instances vote for the sky, upload packs them into one buffer, and draw makes the passes:
 * opaque models, sky, shadows, blended models, additive models. A scale below full size draws into
 * a smaller framebuffer and stretches the result over the window.
 */
#include "backend/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "backend/render/SceneShaders.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Model.h"

namespace varno::render {
namespace {

// Toward the sun: high, behind the camera and to its left, so the faces the camera sees are lit
// and the right-hand sides fall into shade.
const Vec3 kSunDirection = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));
constexpr float kShadowLift = 0.025f;          // above the road, under everything standing on it
constexpr GLuint kFirstInstanceAttribute = 5;  // the model matrix's columns, tint, parameters

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
void* offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

// GL ignores the name 0 when deleting, so a small target that was never made needs no check. The
// GL context must still be current here.
SceneRenderer::~SceneRenderer() {
    const GLuint buffers[] = {meshBuffer_, indexBuffer_,  instanceBuffer_,
                              quadBuffer_, shadowBuffer_, skyBuffer_};
    glDeleteBuffers(6, buffers);
    const GLuint arrays[] = {modelVao_, shadowVao_, skyVao_};
    glDeleteVertexArrays(3, arrays);
    const GLuint renderbuffers[] = {smallColour_, smallDepth_};
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteFramebuffers(1, &smallFrame_);
}

// Stops at the first program that fails to build. warmUp comes last because it draws with
// everything set up before it.
bool SceneRenderer::init(bool gles, std::string& error) {
    if (!modelProgram_.build(kModelVertex, kModelFragment, gles, error)) return false;
    // The same sources built a second time with ANIMATED defined; drawPass picks between the two
    // for each part.
    if (!animatedProgram_.build(kModelVertex, kModelFragment, gles, error, "#define ANIMATED\n"))
        return false;
    if (!skyProgram_.build(kSkyVertex, kSkyFragment, gles, error)) return false;
    if (!shadowProgram_.build(kShadowVertex, kShadowFragment, gles, error)) return false;
    uploadSky();
    uploadMeshes();

    // The shadow: one quad, drawn once per shadow.
    glGenVertexArrays(1, &shadowVao_);
    glBindVertexArray(shadowVao_);
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &shadowBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    // The two Vec4s of a Shadow, place and size, become attributes 1 and 2. The divisor of 1 moves
    // them on once per shadow, while the corners run through for each.
    for (GLuint a = 1; a <= 2; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Shadow),
                              offset((a - 1) * sizeof(Vec4)));
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    warmUp();
    return true;
}

// Builds the sky as a grid of 16 by 24 cells covering the screen, 2304 vertices in all. Rows are
// stored from the bottom up, which lets drawSky skip the lower ones just by starting at a later
// vertex.
void SceneRenderer::uploadSky() {
    constexpr int kColumns = 16, kRows = 24;
    skyColumns_ = kColumns;
    skyRows_ = kRows;
    std::vector<Vec2> corners;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const auto at = [](int i, int n) {
                return -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(n);
            };
            const Vec2 a(at(c, kColumns), at(r, kRows)), b(at(c + 1, kColumns), at(r + 1, kRows));
            corners.insert(corners.end(), {a, Vec2(b.x, a.y), b, a, b, Vec2(a.x, b.y)});
        }
    skyVertices_ = static_cast<GLsizei>(corners.size());
    glGenVertexArrays(1, &skyVao_);
    glBindVertexArray(skyVao_);
    glGenBuffers(1, &skyBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)),
                 corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

namespace {

// Corners shared by the triangles of a face (same place, normal, colour and look) are stored
// once: the software renderer shades each stored corner once per instance.
class CornerIndex {
public:
    // The hash only narrows the search; memcmp decides, so two corners that share a hash stay
    // apart. The map holds indexes into `all`, which stay right when the vector grows, but calls
    // on one CornerIndex must keep passing the same vector and nothing may be removed from it.
    std::uint32_t add(const art::Vertex& v, std::vector<art::Vertex>& all) {
        std::uint64_t h = 1469598103934665603ull;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
        auto [it, end] = seen_.equal_range(h);
        for (; it != end; ++it)
            if (std::memcmp(&all[it->second], &v, sizeof v) == 0) return it->second;
        const auto index = static_cast<std::uint32_t>(all.size());
        all.push_back(v);
        seen_.emplace(h, index);
        return index;
    }

private:
    std::unordered_multimap<std::uint64_t, std::uint32_t> seen_;
};

// One moving vertex is enough to send the whole part to the animated program. The look is the code
// rounded and taken modulo 16: a code of 35 gives look 3.
bool moves(const std::vector<art::Vertex>& part) {
    for (const art::Vertex& v : part) {
        const int look = static_cast<int>(v.code + 0.5f) % 16;
        if (look >= static_cast<int>(art::Look::Burst)) return true;
    }
    return false;
}

}  // namespace

void SceneRenderer::uploadMeshes() {
    std::vector<art::Vertex> all;
    std::vector<std::uint32_t> indices;
    const auto& models = library_.models();
    // Batch i belongs to model i; batchFor and the far index both rely on this.
    batches_.resize(models.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        const art::ModelArt& m = models[i];
        Batch& b = batches_[i];
        // A new index for each model: corners are shared among a model's own parts, never between
        // models.
        CornerIndex corners;
        for (std::size_t k = 0; k < art::kMaterialCount; ++k) {
            const auto& part = m.mesh.parts[k];
            // Taken before the part's indices are added, so first is where they will begin. Every
            // corner adds one index, even when its vertex is shared, so the part's size is also
            // its index count.
            b.parts[k] = Range{indices.size(), static_cast<GLsizei>(part.size()), moves(part)};
            // Models are built big surfaces first, details on them after: opaque parts are drawn
            // the other way round, so the depth test spares the shading of what details cover.
            const bool reverse = k == static_cast<std::size_t>(art::Material::Opaque);
            for (std::size_t t = 0; t + 2 < part.size(); t += 3) {
                // With 9 corners, t runs 0, 3, 6 and tri runs 6, 3, 0. Corners inside a triangle
                // keep their order, since reversing them would flip the winding and the face would
                // be culled.
                const std::size_t tri = reverse ? part.size() - 3 - t : t;
                for (std::size_t c = 0; c < 3; ++c)
                    indices.push_back(corners.add(part[tri + c], all));
            }
        }
        b.min = m.mesh.min;
        b.max = m.mesh.max;
        // A sphere round the whole box: its centre, and half its diagonal as radius. choose tests
        // this sphere against the view and the fog.
        b.centre = (b.min + b.max) * 0.5f;
        b.radius = glm::length(b.max - b.min) * 0.5f;
        b.vehicle = m.vehicle;
        b.effectSeconds = m.effectSeconds;
        b.sky = m.sky;
        b.far = m.far;
    }
    glGenVertexArrays(1, &modelVao_);
    glBindVertexArray(modelVao_);
    glGenBuffers(1, &meshBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(art::Vertex)),
                 all.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers its index buffer, so this must be bound while modelVao_ is;
    // drawPass then binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = sizeof(art::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(art::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(art::Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalized: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(art::Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, offset(offsetof(art::Vertex, motion)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, offset(offsetof(art::Vertex, code)));
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Attributes 5 to 10: four matrix columns, the tint and the parameters. The enabling and the
    // divisors stay in the vertex array; only the pointers are set again for each batch.
    for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + 6; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    setUpInstanceAttributes(0);
    glBindVertexArray(0);
}

// The instance attributes read from the batch's first instance on (GLES 3.0 has no base instance).
void SceneRenderer::setUpInstanceAttributes(std::size_t first) {
    // modelVao_ and instanceBuffer_ must both be bound, because GL stores the currently bound
    // buffer with each pointer. The offsets step by one Vec4, so Instance has to begin with its
    // six Vec4s in the order of the attributes.
    const GLsizei stride = sizeof(Instance);
    const std::size_t base = first * sizeof(Instance);
    for (GLuint a = 0; a < 6; ++a)
        glVertexAttribPointer(kFirstInstanceAttribute + a, 4, GL_FLOAT, GL_FALSE, stride,
                              offset(base + a * sizeof(Vec4)));
}

// An unknown name falls back to the library's last model, which therefore has to stay the box.
// insert reports success only for a new name, so each missing model is logged once and not every
// frame.
int SceneRenderer::batchFor(const std::string& mesh) {
    const int i = library_.indexOf(mesh);
    if (i >= 0) return i;
    if (reported_.insert(mesh).second) log::warn("no model named '" + mesh + "': drawn as a box");
    return static_cast<int>(library_.models().size()) - 1;
}

// The object's world transform with the animation of every controller above it applied where
// that controller sits.
glm::mat4 SceneRenderer::animatedWorld(const GameObject& object) {
    glm::mat4 world = object.localToWorld();
    for (const GameObject* o = &object; o; o = o->parent()) {
        const Animator* a = o->getComponent<Animator>();
        if (!a) continue;
        const glm::mat4 at = o->localToWorld();
        // Read from the right: world space into the controller's space, the motion there, and back
        // out. A turn from a controller at x = 5 thus swings its children round x = 5, not round
        // the origin. Walking upward puts each outer motion on the left, so it carries the inner
        // ones with it.
        world = at * motion_.local(*a) * glm::inverse(at) * world;
    }
    return world;
}

SceneRenderer::View SceneRenderer::view(Engine& engine, float aspect) const {
    View v;
    const GameObject* holder = engine.findWithTag("MainCamera");
    const Camera* camera = holder ? holder->getComponent<Camera>() : nullptr;
    // The tagged camera comes first, then whichever camera the engine finds; with none, the fixed
    // values below still give a usable view.
    if (!camera) camera = engine.findObjectOfType<Camera>();
    float fov = 60.0f, nearPlane = 0.3f, farPlane = 400.0f;
    glm::mat4 place = glm::translate(glm::mat4(1.0f), Vec3(0.0f, 3.0f, -8.0f));
    if (camera) {
        const GameObject& o = camera->gameObject();
        // Built from position and rotation alone, so a scale on the camera object does not distort
        // the view. The shake moves the eye without touching the object itself.
        place = glm::translate(glm::mat4(1.0f), o.position() + camera->shake) *
                glm::mat4_cast(o.rotation());
        fov = camera->fieldOfView;
        nearPlane = camera->nearPlane;
        farPlane = camera->farPlane;
    }
    // The game's world is left-handed (+x right, +z into the screen): mirroring z turns it into
    // GL's view space, which also turns every winding round (see the front-face setting).
    const glm::mat4 toView =
        glm::scale(glm::mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(place);
    const glm::mat4 projection = glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
    v.viewProjection = projection * toView;
    v.eye = Vec3(place[3]);
    // Gribb and Hartmann: each plane is a sum or difference of the matrix's rows.
    const glm::mat4 t = glm::transpose(v.viewProjection);
    // glm stores columns, so after the transpose t[i] is row i. The planes come out in pairs: left
    // and right, bottom and top, near and far, with their positive sides facing inward.
    for (int i = 0; i < 3; ++i) {
        v.planes[static_cast<std::size_t>(2 * i)] = t[3] + t[i];
        v.planes[static_cast<std::size_t>(2 * i + 1)] = t[3] - t[i];
    }
    // Dividing by the normal's length makes the plane equation give true distances, which visible
    // compares with a radius.
    for (Vec4& p : v.planes)
        p /= glm::length(Vec3(p));
    return v;
}

// A sphere is dropped once it lies wholly outside one plane: with its centre 3 units out, radius 2
// is dropped and radius 4 is kept. Near the corners of the view a sphere may pass while still out
// of sight, which costs a draw but never loses a model.
bool SceneRenderer::visible(const View& v, const Vec3& centre, float radius) {
    for (const Vec4& p : v.planes)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

void SceneRenderer::addShadow(const Batch& batch, const glm::mat4& world) {
    const Vec3 origin(world[3]);
    const Vec3 forward(world[2]);
    const Vec3 side(world[0]);
    // Below the ground counts as on it. A height of 7 gives a fade of 0.5 and a spread of 1.28;
    // from 11.9 upward the fade stays at 0.15.
    const float height = std::max(0.0f, origin.y + batch.min.y);
    const float fade = std::clamp(1.0f - height / 14.0f, 0.15f, 1.0f);
    const float spread = 1.0f + height * 0.04f;
    // The shadow is centred on the object's origin and not on its box, so it takes the side that
    // reaches farther from there.
    const float halfX = std::max(std::abs(batch.min.x), std::abs(batch.max.x)) * glm::length(side);
    const float halfZ =
        std::max(std::abs(batch.min.z), std::abs(batch.max.z)) * glm::length(forward);
    Shadow s;
    // The last value is the heading about the vertical axis: 0 when the object faces +z, a quarter
    // turn when it faces +x.
    s.place = Vec4(origin.x, kShadowLift, origin.z, std::atan2(forward.x, forward.z));
    s.size = Vec4(halfX * 1.25f * spread, halfZ * 1.15f * spread, 0.55f * fade, 0.0f);
    shadows_.push_back(s);
}

// Models outside the view or wholly in the fog are left out; their shadows with them.
void SceneRenderer::collect(Engine& engine, const View& v, float fogEnd) {
    // Clearing leaves the vectors' memory in place for the next frame.
    for (Batch& b : batches_)
        b.instances.clear();
    shadows_.clear();
    const double now = engine.time().time;
    const auto& objects = engine.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* o = objects[i];
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const Model* model = o->getComponent<Model>();
        if (!model) continue;
        Batch& named = batches_[static_cast<std::size_t>(batchFor(model->mesh))];
        const float age = activation_.age(o, now);
        // An effect of 2 seconds at age 1 has life 0.5, and from life 1 on it is not drawn. Models
        // with no effect length stay at 0 and do not run out.
        const float life = named.effectSeconds > 0.0f ? age / named.effectSeconds : 0.0f;
        if (life >= 1.0f) continue;
        // The third parameter is a number from 0 up to 1 taken from the object's place in the
        // list: 0, 0.618, 0.236 and so on, so neighbours get values far apart.
        const Instance inst{
            animatedWorld(*o), model->tint,
            Vec4(age, life, std::fmod(static_cast<float>(i) * 0.618034f, 1.0f), 0.0f)};
        // The matrix already holds the animation, so the view test looks at where the model is
        // really drawn. The batch that comes back may be the far model's, and the shadow then
        // takes its size from that one.
        Batch* batch = choose(named, inst.model, v, fogEnd);
        if (!batch) continue;
        batch->instances.push_back(inst);
        if (batch->vehicle && model->castsShadow) addShadow(*batch, inst.model);
    }
}

SceneRenderer::Batch* SceneRenderer::choose(Batch& named, const glm::mat4& model, const View& v,
                                            float fogEnd) {
    const Vec3 centre(model * glm::vec4(named.centre, 1.0f));
    // The largest of the three axis scales keeps the sphere round the model when it is stretched
    // unevenly.
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float radius = named.radius * scale;
    // Distance from the eye to the sphere's near side: a centre 50 away with radius 10 gives 40,
    // so the model is kept while the fog ends at 40 or beyond. The same distance decides when the
    // far model takes over; a negative far index means there is none.
    const float nearest = glm::length(centre - v.eye) - radius;
    if (!visible(v, centre, radius) || nearest > fogEnd) return nullptr;
    if (named.far >= 0 && nearest > art::kFarDistance)
        return &batches_[static_cast<std::size_t>(named.far)];
    return &named;
}

void SceneRenderer::drawSky(const View& v, const SkyLook& look) {
    skyProgram_.use();
    const glm::mat4 inverse = glm::inverse(v.viewProjection);
    glUniformMatrix4fv(skyProgram_.uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(inverse));
    glUniform3fv(skyProgram_.uniform("uEye"), 1, glm::value_ptr(v.eye));
    glUniform3fv(skyProgram_.uniform("uZenith"), 1, glm::value_ptr(look.zenith));
    glUniform3fv(skyProgram_.uniform("uHorizon"), 1, glm::value_ptr(look.horizon));
    glUniform3fv(skyProgram_.uniform("uFogColour"), 1, glm::value_ptr(look.horizon));
    // The cleared depth is 1, and a strict test would refuse a sky drawn at that depth. Nothing
    // here is put back: draw sets the depth and culling state again afterwards.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Below the horizon the sky is the horizon's colour, which the screen was cleared to: only
    // the rows from just under the horizon up are drawn.
    const glm::vec4 centre = inverse * glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    const Vec3 ahead = Vec3(centre) / centre.w;
    Vec3 level(ahead.x - v.eye.x, 0.0f, ahead.z - v.eye.z);
    int firstRow = 0;
    // Looking straight up or down leaves no level direction; firstRow then stays 0 and the whole
    // grid is drawn.
    if (glm::length(level) > 1e-3f) {
        const glm::vec4 clip =
            v.viewProjection * glm::vec4(v.eye + glm::normalize(level) * 300.0f, 1.0f);
        if (clip.w > 0.0f) {
            // A horizon in the middle of the screen gives -0.08, and 0.92 * 0.5 * 24 = 11.04 gives
            // row 11. The clamp covers a horizon off the screen: at row 24 no vertices are left to
            // draw.
            const float horizon = clip.y / clip.w - 0.08f;
            firstRow = std::clamp(static_cast<int>(std::floor((horizon + 1.0f) * 0.5f *
                                                              static_cast<float>(skyRows_))),
                                  0, skyRows_);
        }
    }
    // Six vertices per cell: row 11 starts at vertex 11 * 16 * 6 = 1056.
    const GLint first = firstRow * skyColumns_ * 6;
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, first, skyVertices_ - first);
    ++stats_.drawCalls;
}

// Uniforms belong to one program, so draw calls this for both model programs. The fog takes the
// horizon's colour, the same one the screen is cleared to, so distant models fade into the
// background.
void SceneRenderer::setModelUniforms(gl::Program& program, const View& v, const SkyLook& look,
                                     float time) {
    program.use();
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(v.viewProjection));
    glUniform1f(program.uniform("uTime"), time);
    glUniform3fv(program.uniform("uEye"), 1, glm::value_ptr(v.eye));
    glUniform3fv(program.uniform("uSunDirection"), 1, glm::value_ptr(kSunDirection));
    glUniform3fv(program.uniform("uSunColour"), 1, glm::value_ptr(look.sunColour));
    glUniform3fv(program.uniform("uSkyLight"), 1, glm::value_ptr(look.skyLight));
    glUniform3fv(program.uniform("uGroundLight"), 1, glm::value_ptr(look.groundLight));
    glUniform3fv(program.uniform("uFogColour"), 1, glm::value_ptr(look.horizon));
    glUniform2f(program.uniform("uFog"), look.fogStart, look.fogEnd);
}

void SceneRenderer::drawPass(art::Material material) {
    const auto k = static_cast<std::size_t>(material);
    const GLint additive = material == art::Material::Additive ? 1 : 0;
    for (gl::Program* p : {&modelProgram_, &animatedProgram_}) {
        p->use();
        glUniform1i(p->uniform("uAdditive"), additive);
    }
    glBindVertexArray(modelVao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The loop above leaves animatedProgram_ in use, and this has to agree with it: starting from
    // the other one would skip a needed switch. Changing the order of that loop means changing
    // this line.
    const gl::Program* current = &animatedProgram_;
    for (const Batch& b : batches_) {
        const Range& part = b.parts[k];
        if (b.instances.empty() || part.count == 0) continue;
        const gl::Program* wanted = part.animated ? &animatedProgram_ : &modelProgram_;
        if (wanted != current) {
            wanted->use();
            current = wanted;
        }
        // Points the instance attributes at this batch's share of the buffer, so upload must have
        // set the offset this frame.
        setUpInstanceAttributes(b.offset);
        glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                                offset(part.first * sizeof(std::uint32_t)),
                                static_cast<GLsizei>(b.instances.size()));
        ++stats_.drawCalls;
        // Three indices to a triangle: 300 indices and 4 instances count as 400.
        stats_.triangles += part.count / 3 * static_cast<int>(b.instances.size());
    }
}

void SceneRenderer::drawShadows(const View& v) {
    if (shadows_.empty()) return;
    shadowProgram_.use();
    glUniformMatrix4fv(shadowProgram_.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(v.viewProjection));
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(Shadow)),
                 shadows_.data(), GL_STREAM_DRAW);
    // With culling off the quad's winding does not matter; draw turns culling on again before the
    // blended pass.
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size()));
    ++stats_.drawCalls;
}

// Makes or resizes the small framebuffer and keeps it while the size stays the same. Framebuffer 0
// is bound again after a change, whether it worked or not.
bool SceneRenderer::target(int width, int height) {
    if (smallFrame_ && width == smallWidth_ && height == smallHeight_) return true;
    if (!smallFrame_) {
        glGenFramebuffers(1, &smallFrame_);
        glGenRenderbuffers(1, &smallColour_);
        glGenRenderbuffers(1, &smallDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, smallColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, smallDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, smallFrame_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, smallColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, smallDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // After a failure the size is stored as 0, which no request from render matches, so the next
    // frame tries again instead of using an incomplete target.
    smallWidth_ = complete ? width : 0;
    smallHeight_ = complete ? height : 0;
    return complete;
}

void SceneRenderer::render(Engine& engine, int width, int height, float scale) {
    stats_ = SceneStats{};
    const double now = engine.time().time;
    // Time running backwards gives a step of 0, and a long stall at most a quarter of a second.
    const float dt = static_cast<float>(std::clamp(now - lastTime_, 0.0, 0.25));
    lastTime_ = now;
    if (engine.sceneLoads() != sceneLoads_) {
        sceneLoads_ = engine.sceneLoads();
        mood_.snap();
    }
    // Both must begin their frame before collect, which asks activation_ for ages and motion_ for
    // animation.
    activation_.beginFrame(engine.frameSerial(), engine.sceneLoads());
    motion_.beginFrame(engine.time().realtime, now, dt, engine.sceneLoads());

    const View v =
        view(engine, static_cast<float>(width) / static_cast<float>(std::max(1, height)));
    // The fog distance is still last frame's: this frame's look is settled from votes by the
    // models that collect keeps.
    collect(engine, v, mood_.current().fogEnd);
    mood_.clear();
    for (const Batch& b : batches_) {
        if (b.sky < 0) continue;
        for (const Instance& inst : b.instances) {
            const float distance = glm::length(Vec3(inst.model[3]) - v.eye);
            // Near models weigh more: 1 at the eye, 0.5 at 30 units, 0.25 at 90.
            mood_.vote(b.sky, 1.0f / (1.0f + distance / 30.0f));
        }
    }
    const SkyLook& look = mood_.settle(dt);

    upload();
    const int w = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    // At full size, or when the small target cannot be made, the scene is drawn straight to the
    // window.
    if (scale >= 0.999f || !target(w, h)) {
        draw(v, look, static_cast<float>(now), width, height);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, smallFrame_);
    draw(v, look, static_cast<float>(now), w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smallFrame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied, stretched with smoothing. Then the window's framebuffer and full
    // viewport are set again for whatever is drawn on top.
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void SceneRenderer::upload() {
    upload_.clear();
    for (Batch& b : batches_) {
        // The offset counts instances, not bytes: batches of 3, 0 and 2 start at 0, 3 and 3.
        b.offset = upload_.size();
        upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
        stats_.instances += static_cast<int>(b.instances.size());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)),
                 upload_.data(), GL_STREAM_DRAW);
}

void SceneRenderer::draw(const View& v, const SkyLook& look, float time, int width, int height) {
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so depth would not be cleared if an earlier draw had left
    // writing off.
    glDepthMask(GL_TRUE);
    glClearColor(look.horizon.x, look.horizon.y, look.horizon.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Opaque first with a strict test (the first drawn of two equal depths stays: the details),
    // then the sky only where nothing was drawn.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise counts as front because view mirrors z, which turns each triangle's winding round.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    setModelUniforms(modelProgram_, v, look, time);
    setModelUniforms(animatedProgram_, v, look, time);
    drawPass(art::Material::Opaque);
    drawSky(v, look);

    // From here on depth is tested but not written: see-through surfaces are hidden by opaque ones
    // but do not hide each other.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows a little toward the eye so that they do not flicker against the road,
    // which lies at almost the same depth.
    glPolygonOffset(-1.0f, -4.0f);
    drawShadows(v);
    glDisable(GL_POLYGON_OFFSET_FILL);

    glEnable(GL_CULL_FACE);
    drawPass(art::Material::Blend);
    // Adds the colour to what is there, so the order of the additive models does not change the
    // result.
    glBlendFunc(GL_ONE, GL_ONE);
    drawPass(art::Material::Additive);

    // Left this way for whatever draws next, and so that its own depth clear works.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// Draws the models marked for it and a shadow once in every pass: the software renderer builds
// its code for each pass's state at first use, which would otherwise stall the first frame that
// shows them.
void SceneRenderer::warmUp() {
    std::vector<std::size_t> shownBatches;
    for (std::size_t i = 0; i < library_.models().size(); ++i)
        if (library_.models()[i].warmUp) shownBatches.push_back(i);
    if (shownBatches.empty()) return;
    View v;
    // A camera at the origin with the same mirrored z as in view, so the winding matches and the
    // model 4 units ahead is not culled. The planes can stay unset, because draw does not test
    // visibility.
    v.viewProjection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
                       glm::scale(glm::mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
    const Instance shown{glm::translate(glm::mat4(1.0f), Vec3(0.0f, -0.5f, 4.0f)), Vec4(1.0f),
                         Vec4(0.3f, 0.3f, 0.0f, 0.0f)};
    for (std::size_t i : shownBatches)
        batches_[i].instances.push_back(shown);
    shadows_.push_back(Shadow{Vec4(0.0f, -0.5f, 4.0f, 0.0f), Vec4(1.0f, 1.0f, 0.5f, 0.0f)});
    upload();
    draw(v, warmUpLook_, 0.0f, 64, 64);
    // Waits until the drawing is really done, so the cost falls here and not in the first frame.
    glFinish();
    for (std::size_t i : shownBatches)
        batches_[i].instances.clear();
    shadows_.clear();
    stats_ = SceneStats{};
}

}  // namespace varno::render
