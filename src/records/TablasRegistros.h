#pragma once

// The tables of the record classes of this folder, registered with the schema.
namespace TablasRegistros {
void Registro();
}
