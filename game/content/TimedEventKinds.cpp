// Timed events as content:
//   {"kind": "TimeDataSO", "name": "HarvestFestival", "title": "Harvest Festival", "eventTotalSeconds":
//   86400,
//    "srPassSeconds": 3600, "activateOnStart": true,
//    "levelCompleteBonus": [{"prefabData": "Coin", "value": 25, "show": true}]}
#include "game/content/ContentFields.h"
#include "game/content/ContentKinds.h"
#include "game/data/BaseData.h"
#include "game/economy/TimeDataSO.h"

namespace mk {

// Registers timed events: the first function builds the event from its own fields and reports bad
// lengths, and the second fills in the data values and bonus amounts that refer to other assets.
void RegisterTimedEventKinds(ContentKinds& kinds) {
  kinds.Register<TimeDataSO, GameDataSO>(
      "TimeDataSO",
      [](const std::string& name, const AssetReader& f) {
        const std::string file = f.String("fileName");
        // The error goes to the field that supplied the name: "fileName" if it was given,
        // otherwise "name".
        CheckSaveFileName(f, file.empty() ? "name" : "fileName", file.empty() ? name : file);
        auto event = std::make_unique<TimeDataSO>(name, file);
        event->eventTotalSeconds = f.Int("eventTotalSeconds", 0);
        // The fallback of 0 fails this test, so a missing length is reported as well.
        if (event->eventTotalSeconds <= 0)
          f.Error("eventTotalSeconds", "give the event a length above 0 seconds");
        event->srPassSeconds = f.Int("srPassSeconds", 0);
        if (event->srPassSeconds < 0) f.Error("srPassSeconds", "must be 0 or more");
        event->dataCleanEndOfTheEvent = f.Bool("dataCleanEndOfTheEvent", true);
        // An event without a title shows its asset name.
        event->title = f.String("title", name);
        event->activateOnStart = f.Bool("activateOnStart", false);
        return event;
      },
      [](TimeDataSO& event, const AssetReader& f) {
        event.baseDataSoArray = f.Refs<BaseData>("baseDataSoArray", "data value");
        event.levelCompleteBonus = ReadAmounts(f, "levelCompleteBonus");
      });
}

}  // namespace mk
