/*
 * Checks which cities a rocket hit destroys: those whose angle from the hit is below its radius.
 * The controller creates the city models through a factory tied to the storage, so CreateCities
 * has to run before a hit can find anything. The storage keeps the order of the data, which lets
 * the tests match cities by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Cities/CitiesController.h"
#include "Cities/CityModel.h"
#include "mvrp/Storage/EntitiesStorage.h"
#include "utilities/Math/VectorMath.h"

namespace {

using namespace Quorvel::Cities;

// Keeps the names in posting order, so a city announced twice would show as two entries.
class RecordingAnnouncer final : public Quorvel::UiSystem::IAnnouncer<CityData> {
public:
    void Post(const CityData& data) override { posted.push_back(data.LocName); }
    std::vector<std::string> posted;
};

TEST(CitiesController, HitsDestroyCitiesStrictlyInsideTheRadiusOnce) {
    auto storage =
        std::make_shared<Quor::MVRP::Storage::EntitiesStorage<ICity, CityModel, CityReactivePresenter>>(
            std::make_shared<
                Quor::MVRP::Presenter::ReactivePresenterFactory<CityModel, CityReactivePresenter>>());
    auto announcer = std::make_shared<RecordingAnnouncer>();
    auto data = std::make_shared<CitiesData>(std::vector<CityData>{
        {"Tabellenblatt1/North", 10, {0, 5, 0}}, {"Tabellenblatt1/East", 20, {5, 0.5f, 0}}});
    Quor::MVRP::Model::ModelFactory<ICity, CityModel, int> factory(storage);
    CitiesController controller(storage, announcer, data);
    controller.CreateCities(factory);
    ASSERT_EQ(storage->Entities().size(), 2u);

    const glm::vec3 hit(5, 0, 0);
    // East lies atan(0.5 / 5), about 0.0997 radians, from the hit, and North a quarter turn.
    // Taking the value from AngleRadians lets the radius meet the angle exactly.
    const float atEast =
        Quor::QuorUtilities::Science::VectorMath::AngleRadians(hit, data->Cities()[1].Position);
    controller.OnRocketHit(atEast, hit);
    EXPECT_FALSE(storage->Entities()[1]->IsDestroyed()) << "exactly at the radius survives";
    controller.OnRocketHit(atEast * 1.01f, hit);
    // The same hit again: East is destroyed already and must not be announced a second time.
    controller.OnRocketHit(atEast * 1.01f, hit);
    EXPECT_TRUE(storage->Entities()[1]->IsDestroyed());
    EXPECT_FALSE(storage->Entities()[0]->IsDestroyed());
    EXPECT_EQ(announcer->posted, std::vector<std::string>{"Tabellenblatt1/East"});

    controller.OnRocketHit(1e-6f, data->Cities()[0].Position);
    EXPECT_TRUE(storage->Entities()[0]->IsDestroyed()) << "a direct hit with any radius";

    // Destruction goes one way, so the model has to ignore a later false.
    storage->Entities()[1]->SetIsDestroyed(false);
    EXPECT_TRUE(storage->Entities()[1]->IsDestroyed()) << "never whole again";
}

// Cities on a great circle around the hit, just inside and outside each radius: the hit takes
// exactly those whose angle from it is below the radius, far cities included.
TEST(CitiesController, HitsMatchTheAngleRuleAtEveryRadius) {
    using Quor::QuorUtilities::Science::VectorMath;
    const glm::vec3 hit(0, 0, 5);
    for (const float radius : {0.05f, 0.5f, 1.5f, 2.9f, 3.1f}) {
        std::vector<CityData> list;
        for (const float offset :
             {-0.3f, -2e-3f, -1e-3f, -1e-4f, -1e-6f, 0.0f, 1e-6f, 1e-4f, 1e-3f, 2e-3f, 0.3f}) {
            // The sign of the offset does not settle the outcome. 0.05 - 0.3 = -0.25 lands 0.25
            // away on the other side, outside the radius; 3.1 + 0.3 = 3.4 passes the far pole and
            // ends 2 * pi - 3.4 = 2.88 away, inside. That is why the expected result below is
            // computed from the position.
            const float angle = radius + offset;
            list.push_back({"City", 1, {5 * std::sin(angle), 0, 5 * std::cos(angle)}});
        }
        list.push_back({"Centre", 1, {0, 0, 0}});  // no direction: counted as a direct hit
        // Rebuilt for each radius, since a destroyed city stays destroyed.
        auto storage =
            std::make_shared<Quor::MVRP::Storage::EntitiesStorage<ICity, CityModel, CityReactivePresenter>>(
                std::make_shared<
                    Quor::MVRP::Presenter::ReactivePresenterFactory<CityModel, CityReactivePresenter>>());
        auto data = std::make_shared<CitiesData>(list);
        Quor::MVRP::Model::ModelFactory<ICity, CityModel, int> factory(storage);
        // No announcer is given, and hits still have to destroy cities.
        CitiesController controller(storage, nullptr, data);
        controller.CreateCities(factory);

        controller.OnRocketHit(radius, hit);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(storage->Entities()[i]->IsDestroyed(),
                      radius > VectorMath::AngleRadians(hit, list[i].Position))
                << "radius " << radius << ", city " << i;
        }
    }
}

}  // namespace
