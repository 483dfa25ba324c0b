/*
 * Field layouts of the landmark polygon layer and its two landmark tables, each ended by a
 * null-named entry, and the step that passes over those tables for a county that the merged
 * landmark document already holds.
 */
#include "tigercore/landmark_water_layers.h"

#include "shapeio/county_change.h"

namespace tigercore {

const shapeio::DbfFieldDef kLandmarkPolygonFields[] = {
    {"GIST_ID", 'N', 8, 0}, {"POLYID", 'N', 10, 0},   {"CENID", 'C', 5, 0},     {"COUNTY", 'C', 5, 0},
    {"CFCC", 'C', 3, 0},    {"LANDNAME", 'C', 30, 0}, {"LANDPOLY", 'N', 10, 0}, {"FILEID", 'C', 5, 0},
    {nullptr, 0, 0, 0},
};

const shapeio::DbfFieldDef kLandmarkFeatureTableFields[] = {
    {"LANDPOLY", 'N', 10, 0}, {"CFCC", 'C', 3, 0}, {"LANDNAME", 'C', 30, 0}, {"FILEID", 'C', 5, 0},
    {nullptr, 0, 0, 0},
};

const shapeio::DbfFieldDef kPolygonLandmarkLinkTableFields[] = {
    {"POLYID", 'N', 10, 0}, {"CENID", 'C', 5, 0}, {"LANDPOLY", 'N', 10, 0}, {"FILEID", 'C', 5, 0},
    {nullptr, 0, 0, 0},
};

void PassOverHeldLandmarkTables(shapeio::JobServices& services, const shapeio::CountyOutput& output,
                                const polygons::PolygonLayerDescriptor& layer) {
    const shapeio::CountyChange* change = services.Change();
    const std::string stem = layer.abbreviation;
    // Without a county change, or when the layer's merged .kml does not hold the county, nothing
    // is passed over.
    if (!change || !change->Holds(shapeio::MergedLayerPath(output, layer.themeFolder, stem, ".kml"))) return;
    // With the abbreviation "lpy", this checks lpy2.dbf and then lpy3.dbf in the layer's theme
    // folder.
    for (const char* table : {"2", "3"}) {
        shapeio::AlreadyMerged(services, shapeio::MergedLayerPath(output, layer.themeFolder, stem + table, ".dbf"));
    }
}

}  // namespace tigercore
