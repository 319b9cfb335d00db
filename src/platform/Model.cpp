/*
 * Lists Model's mesh and Camera's fieldOfView for reflection and registers both classes.
 */
#include "platform/Model.h"

namespace varno {

void Model::reflect(ClassBuilder<Model>& c) {
    VARNO_FIELDS(c, mesh);
}
VARNO_REGISTER(Model)

void Camera::reflect(ClassBuilder<Camera>& c) {
    VARNO_FIELDS(c, fieldOfView);
}
VARNO_REGISTER(Camera)

}  // namespace varno
