/*
 * Holds one advice generator and the parameters meant for it. PrepareForRoute builds the
 * generator, the setters only store values and mark them dirty, and GetAdvices passes them on
 * before it asks for advices. The map access, configuration and factory are plain pointers that
 * are not deleted here, so they must outlive their use.
 */
#include "engine/mapdb/advice/AdviceGeneratorHolder.h"

AdviceGeneratorHolder::AdviceGeneratorHolder(void* mapAccess, NavServerConfig* configuration,
                                             AdviceGeneratorFactory* factory)
    : mapAccess_(mapAccess), configuration_(configuration), factory_(factory) {}

bool AdviceGeneratorHolder::PrepareForRoute(const RouteResult& route) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const bool hadGenerator = generator_ != nullptr;
    const std::wstring archive =
        configuration_ ? configuration_->GetZiduvavArchivePath(params_.fse != 0, params_.foot != 0) : std::wstring();
    // The old generator is replaced even when none can be made, so after a failure GetAdvices
    // returns null. The archive flags are read only here and change the archive with the next
    // route.
    generator_ = factory_ ? factory_->CreateAdviceGenerator(mapAccess_, route, archive, params_) : nullptr;
    if (!generator_) return false;
    if (!hadGenerator && dirty_) {
        generator_->SetParams(params_);
        dirty_ = 0;
    }
    return true;
}

std::shared_ptr<IAdviceList> AdviceGeneratorHolder::GetAdvices(const void* position, const void* route, int mode) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (!generator_) return nullptr;
    if (dirty_) {
        generator_->SetParams(params_);
        dirty_ = 0;
    }
    return generator_->GetAdvices(position, route, mode);
}

bool AdviceGeneratorHolder::SetParams(const AdviceParams& params) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    params_ = params;
    // Without a generator no mark is needed, because the factory is handed the stored parameters.
    if (generator_) dirty_ = 1;
    return true;
}

int AdviceGeneratorHolder::GetLanguageCode() {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return params_.languageCode;
}

bool AdviceGeneratorHolder::SetLanguageCode(const int& code) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    params_.languageCode = code;
    if (generator_) dirty_ = 1;
    return true;
}

void AdviceGeneratorHolder::Reset() {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    // Parameters and the dirty mark survive and serve the next route.
    generator_.reset();
}
