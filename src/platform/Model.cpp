#include "platform/Model.h"

namespace varno {

void Model::reflect(ClassBuilder<Model>& c) { c.field("mesh", &Model::mesh); }
VARNO_REGISTER(Model)

void Camera::reflect(ClassBuilder<Camera>& c) { c.field("fieldOfView", &Camera::fieldOfView); }
VARNO_REGISTER(Camera)

}  // namespace varno
