#include "conv2/county_driver.h"

#include "conv2/conversion_dialog.h"
#include "conv2/job_state.h"
#include "conv2/polygon_sides.h"
#include "conv2/record_store.h"
#include "conv2/shape_points.h"
#include "conv2/stages.h"
#include "conv2/water_landmarks.h"
#include "options/options_strings.h"
#include "platform/files.h"
#include "platform/private_file.h"
#include "platform/text.h"
#include "tigercore/county_run.h"
#include "shapeio/county_change.h"
#include "shapeio/layer_output.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace vornak2 {

namespace {

using Stage = tigercore::CountyRun::Stage;
using GatedBuilder = tigercore::CountyRun::GatedBuilder;
namespace layer = options::later;

// These edition tests serve as the gate of GatedBuilder entries; for example, the MSA, PMSA and
// NECMA current layers carry Edition104.
bool Edition104() { return gEditionCode == 104; }
bool Edition106() { return gEditionCode == 106; }
bool SecondEdition2004() { return gEditionYear == 2004 && gSecondEdition == 1; }

// The job state the driver's frame runs on.
tigercore::CountyRunState RunState() {
    // Binds the frame to this job's globals: the record file, the type A scratch file, the scratch
    // folder, the status and services, plus the address of gRecordFilePath so the frame can set
    // the path it finds.
    return {gRecordFile, gTypeAScratchFile, gScratchFolder, gConversionStatus, Services(), &gRecordFilePath};
}

// Current geography, Census 2000 and other vintages, in call order.
const GatedBuilder kGeographyBuilders[] = {
    {layer::kCountyCurrent, BuildCountyCurrentPolygons, nullptr},
    {layer::kTractCurrent, BuildTractCurrentPolygons, nullptr},
    {layer::kBlockGroupCurrent, BuildBlockGroupCurrentPolygons, nullptr},
    {layer::kBlockCurrent, BuildBlockCurrentPolygons, nullptr},
    {layer::kAmericanIndianAreasCurrent, BuildAmericanIndianAreaCurrentPolygons, nullptr},
    {layer::kAnrcCurrent, BuildAnrcCurrentPolygons, nullptr},
    {layer::kAitsCurrent, BuildAitsCurrentPolygons, nullptr},
    {layer::kConsolidatedCityCurrent, BuildConsolidatedCityCurrentPolygons, nullptr},
    {layer::kCountySubdivisionCurrent, BuildCountySubdivisionCurrentPolygons, nullptr},
    {layer::kSubbarrioCurrent, BuildSubbarrioCurrentPolygons, nullptr},
    {layer::kPlaceCurrent, BuildPlaceCurrentPolygons, nullptr},
    {layer::kElementarySchoolDistrictsCurrent, BuildElementarySchoolDistrictCurrentPolygons, nullptr},
    {layer::kSecondarySchoolDistrictsCurrent, BuildSecondarySchoolDistrictCurrentPolygons, nullptr},
    {layer::kUnifiedSchoolDistrictsCurrent, BuildUnifiedSchoolDistrictCurrentPolygons, nullptr},
    {layer::kMsaCmsaCurrent, BuildCmsaMsaCurrentPolygons, Edition104},
    {layer::kPmsaCurrent, BuildPmsaCurrentPolygons, Edition104},
    {layer::kNecmaCurrent, BuildNecmaCurrentPolygons, Edition104},
    {layer::kCongressionalDistrictsCurrent, BuildCongressionalDistrictCurrentPolygons, nullptr},
    {layer::kFiveDigitZctaCurrent, BuildZctaCurrentPolygons, nullptr},
    {layer::kThreeDigitZctaCurrent, BuildThreeDigitZctaCurrentPolygons, nullptr},
    {layer::kCounty2000, BuildCounty2000Polygons, nullptr},
    {layer::kTract2000, BuildTract2000Polygons, nullptr},
    {layer::kBlockGroup2000, BuildBlockGroup2000Polygons, nullptr},
    {layer::kBlock2000, BuildBlock2000Polygons, nullptr},
    {layer::kAmericanIndianAreas2000, BuildAmericanIndianArea2000Polygons, nullptr},
    {layer::kAnrc2000, BuildAnrc2000Polygons, nullptr},
    {layer::kAits2000, BuildAits2000Polygons, nullptr},
    {layer::kConsolidatedCity2000, BuildConsolidatedCity2000Polygons, nullptr},
    {layer::kCountySubdivision2000, BuildCountySubdivision2000Polygons, nullptr},
    {layer::kSubbarrio2000, BuildSubbarrio2000Polygons, nullptr},
    {layer::kPlace2000, BuildPlace2000Polygons, nullptr},
    {layer::kElementarySchoolDistricts2000, BuildElementarySchoolDistrict2000Polygons, nullptr},
    {layer::kSecondarySchoolDistricts2000, BuildSecondarySchoolDistrict2000Polygons, nullptr},
    {layer::kUnifiedSchoolDistricts2000, BuildUnifiedSchoolDistrict2000Polygons, nullptr},
    {layer::kMsaCmsa2000, BuildCmsaMsa2000Polygons, nullptr},
    {layer::kPmsa2000, BuildPmsa2000Polygons, nullptr},
    {layer::kNecma2000, BuildNecma2000Polygons, nullptr},
    {layer::kCongressionalDistricts106, BuildCongressionalDistrict106Polygons, nullptr},
    {layer::kCongressionalDistricts106, BuildCongressionalDistrict108Polygons, SecondEdition2004},
    {layer::kPuma5Percent, BuildPuma5PercentPolygons, nullptr},
    {layer::kPuma1Percent, BuildPuma1PercentPolygons, nullptr},
    {layer::kFiveDigitZcta2000, BuildZcta2000Polygons, nullptr},
    {layer::kThreeDigitZcta2000, BuildThreeDigitZcta2000Polygons, nullptr},
    {layer::kTrafficAnalysisZones, BuildTrafficAnalysisZonePolygons, nullptr},
    {layer::kUrbanAreas2000, BuildUrbanArea2000Polygons, nullptr},
    {layer::kUrbanAreas2000, BuildUrbanAreaCurrentPolygons, Edition106},
    {layer::kVotingDistricts2000, BuildVotingDistrict2000Polygons, nullptr},
    {layer::kStateUpperHouseDistricts, BuildUpperChamberDistrictPolygons, nullptr},
    {layer::kStateLowerHouseDistricts, BuildLowerChamberDistrictPolygons, nullptr},
    {layer::kUrbanGrowthAreas, BuildUrbanGrowthArea2000Polygons, nullptr},
};

// Statistical areas of the 2003 and later editions.
const GatedBuilder kStatisticalAreaBuilders[] = {
    {layer::kCoreBasedStatisticalAreas, BuildCbsaCurrentPolygons, nullptr},
    {layer::kCombinedStatisticalAreas, BuildCsaCurrentPolygons, nullptr},
    {layer::kMetropolitanDivisions, BuildMetropolitanDivisionCurrentPolygons, nullptr},
    {layer::kNectas, BuildNectaCurrentPolygons, nullptr},
    {layer::kCombinedNectas, BuildCombinedNectaCurrentPolygons, nullptr},
    {layer::kNectaDivisions, BuildNectaDivisionCurrentPolygons, nullptr},
};

// Economic census layers, after type E.
const GatedBuilder kEconomicCensusBuilders[] = {
    {layer::kCountyEconomic, BuildCountyEconomicCensusPolygons, nullptr},
    {layer::kPlaceEconomic, BuildPlaceEconomicCensusPolygons, nullptr},
    {layer::kCommercialRegions, BuildCommercialRegionPolygons, nullptr},
};

// Inherits CountyRun privately, so outside this file only the constructor and Run are reachable.
class CountyDriver : tigercore::CountyRun {
public:
    explicit CountyDriver(ConversionDialog& job) : CountyRun(job, RunState()) {}
    // False when the county ended on a failure.
    bool Run();

private:
    // The path of the county's record file with the given suffix, as the frame builds it; used for
    // messages and the .met lookup.
    std::string RecordPath(const char* suffix) const { return RecordFilePath(suffix); }
    // Opens a record file into gRecordFile; on failure logs `message` (when
    // given) and returns false.
    bool Open(const char* suffix, const char* message) { return OpenRecordFile(suffix, message); }
    bool LineStage();
    bool PolygonStage();
    void MetadataStage();
    void CopyMetadataText();
    // Ends the county (`converted` or failed); whether it stands converted.
    bool EndCounty(bool converted);
};

// Types 4, 5, 6 and Z are read only when roads are asked for. A file that will not open only logs
// its message; only a failed read ends the stage.
bool CountyDriver::LineStage() {
    if (Flag(options::kRoads)) {
        if (Open("rt4", "Could not open Type 4 file. No alternate feature names will be produced") &&
            !Call(ReadType4Records))
            return false;
        if (Open("rt5", "Could not open Type 5 file. No alternate feature names will be produced") &&
            !Call(ReadType5Records))
            return false;
        if (Open("rt6", "Could not open Type 6 file. No alternate address ranges will be produced") &&
            !Call(ReadType6Records))
            return false;
        if (Open("rtz", "Could not open Type z file. No zip+4 information will be produced") &&
            !Call(ReadTypeZRecords))
            return false;
    }
    // Type U is read whatever the road flag, before the line layers are built.
    if (Open("rtu", "Could not open Type u file. No underpass-overpass information will be produced") &&
        !Call(ReadTypeURecords))
        return false;
    if (!Call(BuildLineLayers)) return false;
    // Each road table is given whether the tables it draws on have rows; for example, the
    // alternate names table needs both type 4 and type 5 rows. The first write that fails skips
    // the later ones.
    if (Flag(options::kRoads) &&
        (!WriteRoadTable(gType4Count > 0 && gType5Count > 0, "Building Alternate Names File",
                         WriteAlternateNamesTable) ||
         !WriteRoadTable(gType6Count > 0, "Building Additional Address Info File", WriteAdditionalAddressTable) ||
         !WriteRoadTable(gTypeZCount > 0, "Building Zip+4 Info File", WriteZip4Table)))
        return false;
    // Even when every call returned true, a failure recorded in the frame makes the stage fail.
    return !Failed();
}

// Runs the polygon readers and builders in a fixed order. Each reader's rows are assembled before
// the builders that use them. A reader fails the stage only when its file opened.
bool CountyDriver::PolygonStage() {
    // The type 1 sort and the side indexes come before any polygon reader, since every polygon
    // step works from them.
    SortType1ByTlid();
    PrepareSideIndexes();

    if (Open("rtc", "Could not open Type C file. No Polygon names exist")) {
        Services().ShowStatus("Reading Polygon Information");
        if (!Call(ReadTypeCRecords)) return false;
    }
    if (Open("rta", "Could not open Type A file. No Current Geography poygons will be produced")) {
        Services().ShowStatus("Reading Polygon Information");
        // The a.tmp scratch file must be open before type A is read; failing to open it ends the
        // stage.
        if (!OpenTypeAScratch(Services().ScratchPath("a.tmp"))) return false;
        if (!Call(ReadTypeARecords)) return false;
        // Assembly runs only when type A yielded rows; an empty type A file skips it without
        // failing.
        if (gTypeACount > 0 && !Call(AssemblePolygonInfoA)) return false;
    }
    if (Open("rts", "Could not open Type S file. No Census 2000 poygons will be produced")) {
        Services().ShowStatus("Reading Polygon Information");
        if (!Call(ReadTypeSRecords)) return false;
    }
    if (Open("rtp", "Could not open Type P file. No Centroids or Water polygons will be produced")) {
        Services().ShowStatus("Reading Polygon Information");
        if (!Call(ReadTypePRecords)) return false;
    }
    // The type S assembly runs after the type P read, and it runs even if the rts file did not
    // open, provided rows were counted.
    if (gTypeSCount > 0 && !Call(AssemblePolygonInfoS)) return false;

    // The geography builders follow, using the current geography assembled from type A and the
    // Census 2000 geography from type S.
    if (!CallBuilders(kGeographyBuilders)) return false;

    if (Open("rtb", "Could not open Type B file. No Census CQ poygons will be produced")) {
        Services().ShowStatus("Reading Polygon Information");
        if (!Call(ReadTypeBRecords)) return false;
        if (gTypeBCount > 0 && !Call(AssemblePolygonInfoB)) return false;
    }
    // Corrections come after type B and its assembly.
    if (Flag(layer::kCorrections) && !Call(BuildCorrectionPolygons)) return false;

    if (Open("rt7", "Could not open Type 7 file. No Landmark Points will be created")) {
        Services().ShowStatus("Reading Landmark Information");
        if (!Call(ReadType7Records)) return false;
    }
    if (Open("rt8", "Could not open Type 8 file. No Landmark Polygons will be created")) {
        Services().ShowStatus("Reading Landmark Polygon Information");
        if (!Call(ReadType8Records)) return false;
        // Landmark sides are resolved only when type 8 yielded rows, after the type 7 read above,
        // and before the landmark and water polygon layers.
        if (gType8Count > 0 && !Call(ResolveLandmarkSides)) return false;
    }
    if (Flag(layer::kLandmarks) && !Call(BuildLandmarkPolygons)) return false;
    if (Flag(layer::kWaterPolygons) && !Call(BuildWaterPolygons)) return false;

    // Statistical areas and type E apply only to edition codes of 105 and above. The economic
    // builders run only when the rte file opened.
    if (gEditionCode >= 105) {
        if (!CallBuilders(kStatisticalAreaBuilders)) return false;
        if (Open("rte", "Could not open Type E file. No Economic Census Polygons will be created")) {
            Services().ShowStatus("Reading Economic Census Information");
            if (!Call(ReadTypeERecords)) return false;
            if (gTypeECount > 0 && !Call(AssemblePolygonInfoE)) return false;
            if (!CallBuilders(kEconomicCensusBuilders)) return false;
        }
    }
    // The current state legislative layers are built only for edition code 106, on top of the 2000
    // ones in the geography list.
    if (gEditionCode == 106) {
        if (Flag(layer::kStateUpperHouseDistricts) && !Call(BuildUpperChamberDistrictCurrentPolygons)) return false;
        if (Flag(layer::kStateLowerHouseDistricts) && !Call(BuildLowerChamberDistrictCurrentPolygons)) return false;
    }
    if (Flag(layer::kAllPolygons)) {
        // Unlike the other polygon inputs, a missing rtt file ends the stage when all polygons are
        // asked for.
        if (!OpenRequired("rtt", "Could not open Type t file. Processing for this county will terminate"))
            return false;
        if (!Call(ReadTypeTRecords)) return false;
        // Edition 104 picks the 2002 builder and 105 the 2003 one. Any other code, 106 for
        // example, picks BuildAllPolygonsTiger2006SecondEdition.
        Stage allPolygons = gEditionCode == 104   ? BuildAllPolygonsTiger2002
                            : gEditionCode == 105 ? BuildAllPolygonsTiger2003
                                                  : BuildAllPolygonsTiger2006SecondEdition;
        // The last polygon layer: the metadata steps follow whatever it left.
        allPolygons();
    }
    // The stage returns true even after a failed all-polygons layer; that failure reaches
    // MetadataStage and EndCounty through Failed().
    return true;
}

void CountyDriver::MetadataStage() {
    // The metadata table and the .met copy run also after a failed
    // all-polygons layer; that failure stays the county's outcome, and a
    // failed type M read writes no table.
    const bool failedBefore = Failed();
    // Afterwards the status is set back to -1, not to the value it held before, whatever the
    // metadata steps did in between.
    if (failedBefore) gConversionStatus = 0;
    // With no message given, a missing rtm file is not logged. The table is written only when the
    // read succeeded and found rows.
    if (Open("rtm", nullptr) && Call(ReadTypeMRecords) && gTypeMCount > 0) WriteMetadataTable();
    CopyMetadataText();
    if (failedBefore) gConversionStatus = -1;
}

// Copies the county's .met beside the outputs as gCountyBaseName.met, converting line ends to CR
// LF. A missing .met is skipped silently.
void CountyDriver::CopyMetadataText() {
    const platform::FoundFile met = platform::LookUpAnyCase(RecordPath("met"));
    if (met.kind == platform::FoundFile::Kind::kMissing) return;
    // Anything found under that name that is not a regular file is reported as unreadable.
    if (met.kind != platform::FoundFile::Kind::kFile) {
        CannotRead(RecordPath("met"));
        return;
    }
    const std::string& source = met.path;
    const std::string outPath = gOutputDir + "/" + gCountyBaseName + ".met";
    // The county's own .met when the outputs go beside the record files:
    // never written over while it is read.
    if (platform::SameFile(source, outPath)) {
        WriteLogLine("Metadata file " + outPath + " is the county's own; it is not copied over itself");
        return;
    }
    platform::FilePtr in = platform::OpenFile(source, "rb");
    if (!in) {
        CannotRead(source);
        return;
    }
    // If the output path is refused as a link, the copy stops with nothing written.
    if (shapeio::RefusesLink(Services(), outPath)) return;
    // Written in full under a private name, then put in place.
    platform::PrivateFile out;
    if (!out.Create(outPath)) {
        WriteLogLine(platform::Format("Could not create metadata file %s (%s)", outPath.c_str(), std::strerror(errno)));
        return;
    }
    // Line ends become CR LF: a CR goes before every LF that has none.
    int previous = EOF;
    int c;
    while ((c = std::getc(in.get())) != EOF) {
        if (c == '\n' && previous != '\r') std::putc('\r', out.get());
        std::putc(c, out.get());
        previous = c;
    }
    // A .met that cannot be read fails the county, named as any file of it
    // that is there but cannot be read; a copy that cannot be written (it
    // is written out now, a merged county's before its commit) or placed is
    // only logged.
    if (std::ferror(in.get())) {
        // errno is saved across Discard so that CannotRead reports the read error, not whatever
        // Discard left.
        const int error = errno;
        out.Discard();
        errno = error;
        CannotRead(source);
    } else if (std::fflush(out.get()) != 0 || std::ferror(out.get()) || !shapeio::PlaceCountyFile(Services(), out)) {
        // The error text is taken before Discard can change errno.
        const std::string problem = std::strerror(errno);
        out.Discard();
        WriteLogLine(platform::Format("Could not copy metadata file %s (%s)", outPath.c_str(), problem.c_str()));
    }
}

// Releases the record store, polygon sides and water landmarks before the frame ends the county's
// files, whatever the outcome.
bool CountyDriver::EndCounty(bool converted) {
    ReleaseRecordStore();
    ReleasePolygonSides();
    ReleaseWaterLandmarks();
    return EndCountyFiles(converted);
}

bool CountyDriver::Run() {
    // Every count and mark starts at zero, so nothing from a previous county carries over.
    ResetRecordStore();
    ResetPolygonSides();

    // The scratch files of this county, private to this process, and its
    // type 1 file.
    bool goOn = StartCounty(gOutputDir, gOrganisationMode == '3', ReadType1Records, "rti");
    // A missing type 2 file is also shown by its path.
    if (goOn && !Open("rt2", nullptr)) {
        // One that is there but cannot be read has said so.
        if (!Failed()) {
            Services().ShowMessage(RecordPath("rt2"));
            WriteLogLine("Could not open Type 2 file. Processing for this county will terminate");
        }
        // A missing required file makes the county end unconverted, even though nothing recorded a
        // failure.
        missingRequired_ = true;
        goOn = false;
    }
    goOn = goOn && Call(ReadType2Records);
    // Sized from gMaxRtsq, the largest RTSQ of the type 2 rows, so this only runs after that read
    // succeeded. The size_t cast keeps the multiplication out of int range. For example, gMaxRtsq
    // 7 gives 72 points.
    if (goOn) tigercore::gShapePointBuffer.assign(10 * static_cast<size_t>(gMaxRtsq) + 2, shapeio::PointXY{});
    goOn = goOn && OpenRequired("rti", "Could not open Type i file. Processing for this county will terminate") &&
           Call(ReadTypeIRecords) && IdentifyCounty("rti", 6);

    bool anyLine = false;
    // The line stage runs when any flag from kRoads to kUnclassifiedLines is set.
    for (int i = options::kRoads; i <= options::kUnclassifiedLines; ++i) anyLine = anyLine || Flag(i);
    if (goOn && anyLine) goOn = LineStage();

    // Any polygon flag but the edition's.
    bool anyPolygon = false;
    const int edition = static_cast<int>(options::kLaterOptions.edition);
    // The edition flag lies inside the polygon flag range but does not count. When it is the only
    // flag set, anyPolygon stays false and the polygon stage is skipped.
    for (int i = layer::kFirstPolygonFlag; i <= layer::kLastPolygonFlag; ++i)
        anyPolygon = anyPolygon || (i != edition && Flag(i));
    // Failed() is checked here because a failure recorded before this point, even with the line
    // stage skipped, must keep the polygon stage from running.
    if (goOn && anyPolygon) goOn = !Failed() && PolygonStage();

    // The metadata stage runs whenever goOn survived, which includes a PolygonStage that returned
    // true after a failed all-polygons layer.
    if (goOn) MetadataStage();
    return EndCounty(!missingRequired_ && !Failed());
}

}  // namespace

bool ConvertCounty(ConversionDialog& job) {
    // gCurrentJob is set before the driver is built and is left pointing at the job after the run.
    gCurrentJob = &job;
    return CountyDriver(job).Run();
}

}  // namespace vornak2
