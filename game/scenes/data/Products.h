#pragma once
// The store's 23 products and 4 racks. One index selects the catalogue line, the crate (child i of
// the crate parent), the shelf slot and display object, the counter model and the records.
#include <array>
#include <string_view>

#include "engine/render/Color.h"

namespace game::data {

enum class Area { A, B, C };  // racks 1 and 2, rack 3, the fridge

struct Product {
    std::string_view name;
    Area area;
    int dropPoint;    // 1 or 2
    float unitPrice;  // price of one crate of six
    int rack;         // 0..3
    eng::Color color;
};

inline constexpr int kProductCount = 23;

inline constexpr std::array<Product, kProductCount> kProducts{{
    {"Apple", Area::A, 1, 9, 0, eng::Color::rgb(0xD6312B)},
    {"Mango", Area::A, 1, 12, 0, eng::Color::rgb(0xF2B233)},
    {"Avocado", Area::A, 1, 15, 0, eng::Color::rgb(0x5B7F2A)},
    {"Orange", Area::A, 1, 9, 0, eng::Color::rgb(0xF28A1E)},
    {"Chips", Area::A, 1, 6, 1, eng::Color::rgb(0xE8D045)},
    {"Pops", Area::A, 1, 6, 1, eng::Color::rgb(0x3FA7D6)},
    {"Slanty", Area::A, 1, 9, 1, eng::Color::rgb(0x9B5DE5)},
    {"Cake", Area::B, 1, 18, 2, eng::Color::rgb(0xF4A6C0)},
    {"Biscuit", Area::B, 1, 9, 2, eng::Color::rgb(0xC68B59)},
    {"Spices", Area::B, 1, 12, 2, eng::Color::rgb(0xA4161A)},
    {"Oil", Area::B, 1, 24, 2, eng::Color::rgb(0xE9C46A)},
    {"Tea", Area::B, 1, 15, 2, eng::Color::rgb(0x2A9D8F)},
    {"Coffee", Area::B, 1, 21, 2, eng::Color::rgb(0x6F4518)},
    {"Rice", Area::B, 2, 18, 2, eng::Color::rgb(0xF1F1E6)},
    {"Sugar", Area::B, 2, 12, 2, eng::Color::rgb(0xFFFFFF)},
    {"Flour", Area::B, 2, 15, 2, eng::Color::rgb(0xEDE0C8)},
    {"Pasta", Area::B, 2, 12, 2, eng::Color::rgb(0xF6BD60)},
    {"Sauce", Area::B, 2, 15, 2, eng::Color::rgb(0xC1121F)},
    {"Cereal", Area::B, 2, 21, 2, eng::Color::rgb(0xFFB703)},
    {"Milk", Area::C, 2, 12, 3, eng::Color::rgb(0xF8F9FA)},
    {"Juice", Area::C, 2, 15, 3, eng::Color::rgb(0xFB8500)},
    {"Yogurt", Area::C, 2, 12, 3, eng::Color::rgb(0xE0E1F5)},
    {"Cheese", Area::C, 2, 24, 3, eng::Color::rgb(0xFFD166)},
}};

// The name of the shelf zone that accepts crates of an area.
constexpr std::string_view zoneName(Area area) {
    return area == Area::A ? "ShelEnter" : area == Area::B ? "ShelEnter1" : "ShelEnter2";
}

struct Rack {
    std::string_view name;        // the rack record's name
    std::string_view storeObject;  // the rack model in the store
    float price;
};

inline constexpr std::array<Rack, 4> kRacks{{
    {"Rack1", "FruitsRack", 150},
    {"Rack2", "DairyRack", 150},
    {"Rack3", "LargeRack", 1000},
    {"Rack4", "FreezerRack", 1500},
}};

}  // namespace game::data
