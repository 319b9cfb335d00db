#pragma once
// Draws the scene's models as the main camera sees them: sky, instanced meshes batched by model
// and material, soft shadows under vehicles, then the glowing and see-through parts.
#include "backend/gl/GlApi.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "backend/gl/Shader.h"
#include "platform/art/ArtSet.h"
#include "platform/render/ActivationClock.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkyLook.h"

namespace varno {
class Engine;
class GameObject;
class Camera;
}  // namespace varno

namespace varno::render {

class SceneRenderer {
public:
    // The art must outlive the renderer; its poses are advanced by each render.
    explicit SceneRenderer(const art::ArtSet& art)
        : library_(art.models),
          motion_(*art.poses),
          mood_(art.skies),
          warmUpLook_(art.skies.at(0)) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Builds the programs and uploads every mesh; false with the reason on failure.
    bool init(bool gles, std::string& error);
    // Into the window's framebuffer, width x height pixels; below a scale of 1 the scene is
    // drawn smaller and stretched to fill them.
    void render(Engine& engine, int width, int height, float scale = 1.0f);
    const SceneStats& stats() const { return stats_; }

private:
    struct Instance {
        glm::mat4 model;
        Vec4 tint;
        Vec4 params;  // age, share of life, seed, unused
    };
    struct Shadow {
        Vec4 place;  // x, y, z, yaw
        Vec4 size;   // half x, half z, darkness, unused
    };
    struct Range {
        std::size_t first = 0;  // in the index buffer
        GLsizei count = 0;      // indices
        bool animated = false;  // has corners that move (effects): the animated program
    };
    struct Batch {
        std::array<Range, art::kMaterialCount> parts;
        Vec3 min{0.0f}, max{0.0f};
        Vec3 centre{0.0f};  // of the bounding sphere, in the model's space
        float radius = 0.0f;
        bool vehicle = false;
        float effectSeconds = 0.0f;
        int far = -1;  // the batch drawn instead beyond art::kFarDistance
        int sky = -1;
        std::vector<Instance> instances;
        std::size_t offset = 0;  // first instance in the upload
    };
    struct View {
        glm::mat4 viewProjection{1.0f};
        Vec3 eye{0.0f};
        std::array<Vec4, 6> planes{};  // of the view's frustum, pointing inward
    };

    void uploadMeshes();
    void setUpInstanceAttributes(std::size_t firstInstance);
    int batchFor(const std::string& mesh);
    glm::mat4 animatedWorld(const GameObject& object);
    void uploadSky();
    void upload();
    void draw(const View& v, const SkyLook& look, float time, int width, int height);
    void warmUp();
    // The framebuffer of the smaller picture, made or resized as needed; false when it cannot be.
    bool target(int width, int height);
    void collect(Engine& engine, const View& v, float fogEnd);
    static bool visible(const View& v, const Vec3& centre, float radius);
    // The batch an instance is drawn with: null out of view or wholly in the fog, the far
    // version when there is one and the instance is far.
    Batch* choose(Batch& named, const glm::mat4& model, const View& v, float fogEnd);
    void addShadow(const Batch& batch, const glm::mat4& world);
    View view(Engine& engine, float aspect) const;
    void drawSky(const View& v, const SkyLook& look);
    void setModelUniforms(gl::Program& program, const View& v, const SkyLook& look, float time);
    void drawPass(art::Material material);
    void drawShadows(const View& v);

    const art::ModelSet& library_;
    gl::Program modelProgram_, animatedProgram_, skyProgram_, shadowProgram_;
    GLuint meshBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0, modelVao_ = 0;
    GLuint quadBuffer_ = 0, shadowBuffer_ = 0, shadowVao_ = 0, skyVao_ = 0, skyBuffer_ = 0;
    GLsizei skyVertices_ = 0;
    GLuint smallFrame_ = 0, smallColour_ = 0, smallDepth_ = 0;
    int smallWidth_ = 0, smallHeight_ = 0;
    int skyColumns_ = 0, skyRows_ = 0;
    std::vector<Batch> batches_;
    std::vector<Instance> upload_;
    std::vector<Shadow> shadows_;
    std::unordered_set<std::string> reported_;  // unknown mesh names, logged once each
    ActivationClock activation_;
    ModelPose& motion_;
    SkyMood mood_;
    SkyLook warmUpLook_;
    SceneStats stats_;
    double lastTime_ = 0.0;
    int sceneLoads_ = -1;
};

}  // namespace varno::render
