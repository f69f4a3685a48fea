#pragma once

namespace mk {

class TemplateRegistry;

// "ItemModel": an entry's model alone, for flights and displays.
void RegisterItemTemplates(TemplateRegistry& registry);

}  // namespace mk
