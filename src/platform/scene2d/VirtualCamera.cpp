/*
 * Keeps the enabled virtual cameras in enabling order and picks the live one by scanning that list
 * on each call, so a changed priority counts from the next call.
 */
#include "platform/scene2d/VirtualCamera.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<VirtualCamera*>& liveList() {
    static std::vector<VirtualCamera*> list;
    return list;
}
}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::Enabled() {
    return liveList();
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : liveList()) {
        // The >= lets the later entry win a tie: priorities 10, 20, 20 make the third camera live.
        if (live == nullptr || camera->priority >= live->priority) {
            live = camera;
        }
    }
    return live;
}

void VirtualCamera::OnEnable() {
    liveList().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(liveList(), this);
}

}  // namespace Engine
