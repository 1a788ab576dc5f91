// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_pages.h"

#include "catalogue/options_catalogue.h"

const std::vector<VideoPage>& videoPages() {
    static const std::vector<VideoPage> pages{
        {QStringLiteral("General"),
         {"cmbRasterizer", "cmbResolution", "cmbDepth", "cmbMipMapping", "chkUse16bit",
          "chkCompressed", "chkHiresSky"}},
        {QStringLiteral("Engine"),
         {"speMiddle", "speFar", "speDungeon", "chkParticleFlames", "cmbPoofOptimization",
          "speCullingRadius", "speCullDistance"}},
        {QStringLiteral("Lighting"),
         {"cmbLightQuality", "speMaxLightNumber", "speSkipFrames", "speLightMov",
          "chkFlickeringLights", "speFlickeringDistance", "chkWaterShading", "chkTreesShadow"}},
        {QStringLiteral("Caches"),
         {"speDPframes", "speDPSize", "speMeshframes", "speMaxMeshes", "speMeshesRead",
          "speMeshCache"}},
        {QStringLiteral("Other"), {"speWindowRange", "speCameraZoom", "speCameraDist"}},
    };
    return pages;
}

QStringList videoPageNames() {
    QStringList names;
    for (const VideoPage& page : videoPages())
        names.append(page.name);
    return names;
}

const VideoPage* videoPageOf(const CatalogueEntry& entry) {
    for (const VideoPage& page : videoPages()) {
        if (page.controls.contains(entry.control))
            return &page;
    }
    return nullptr;
}
