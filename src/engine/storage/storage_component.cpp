#include "engine/storage/storage_component.h"

#include "engine/storage/inner_res_copy.h"

namespace ombrix {

void OmbrixStorageComponent::OnCreate() {
    _inst = this;
    _hasQuit = false;
}

void OmbrixStorageComponent::OnDestroy() {
    _hasQuit = true;
}

void OmbrixStorageComponent::ExtractAppInnerRes(std::string localPath, std::string innerPath, CopyCompleted comp,
                                                CopyProgress progress) {
    InnerResCopy copy(std::move(localPath), std::move(innerPath), std::move(progress));
    StartRoutine([copy = std::move(copy), comp = std::move(comp)]() mutable {
        if (copy.Step()) return true;
        comp(copy.succeeded());
        return false;
    });
}

}  // namespace ombrix
