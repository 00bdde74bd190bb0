#pragma once

/// Folder of the configuration tables inside the content tree; a table's
/// resource path is this followed by its resource name.
class JsonPath {
 public:
  static constexpr const char* JSON_PATH = "Json/";
};
