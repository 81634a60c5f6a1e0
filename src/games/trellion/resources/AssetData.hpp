#pragma once

#include <map>
#include <string>

namespace reelhaven {

/// One layer of a layout that was exported from a drawing program, read from its keys and their texts.
class AssetData {
public:
    using Source = std::map<std::string, std::string>;

    explicit AssetData(Source source);

    /// A fresh record from the same source, without the changes made to this one.
    AssetData duplicate() const { return AssetData(_source); }
    std::string toString() const;

    std::string folder;
    std::string layer;
    std::string name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    std::string fontName;
    std::string fontSize;
    std::string color;
    std::string hAlign;
    std::string vAlign;

private:
    Source _source;
};

}
