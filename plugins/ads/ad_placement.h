// What a provider that manages its units itself can build on. The mediation provider needs none of it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "plugins/ads/ads_unit_define.h"

namespace brisko::Adaptix {

enum class AdUnitProgress { Inited, Loading, Loaded, Watching, Watched };

struct AdUnit {
    virtual ~AdUnit() = default;

    virtual void Cache() {}
    virtual void Play() {}
    virtual bool IsReady() const { return false; }
    virtual void Dispose() {}
    virtual std::string GetPlacement() const { return {}; }

    AdUnitProgress m_Progress = AdUnitProgress::Inited;
    AdsUnit m_AdsUnitDefine = MakeAdsUnit({});
    bool disposed = false;
};

struct AdPlacement {
    std::string m_PlacementId;
    float m_EcpmFloor = 0;
    std::shared_ptr<AdUnit> m_AdUnit;
};

class AdsPlacementEcpmMap : public Singleton<AdsPlacementEcpmMap> {
public:
    // "0" stands for no placement.
    void Put(const std::string& placement, float ecpm) {
        if (placement != "0") floors_[placement] = ecpm;
    }

    float GetEcpmFloor(const std::string& placement) const {
        return !placement.empty() && floors_.contains(placement) ? floors_.at(placement) : 0;
    }

private:
    std::map<std::string, float> floors_;
};

}  // namespace brisko::Adaptix
