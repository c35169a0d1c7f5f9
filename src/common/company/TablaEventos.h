#pragma once

#include <QString>

#include <array>

// The events the program audits and may notify by mail, loaded at start-up.
namespace ConstantesInicio {

// One audited event: a 7-digit code and its text.
struct Evento
{
    QString Codigo;
    QString Texto;
};
inline constexpr int kEventos = 101;
// Entries with an empty code are unused; after start-up they stand first, then the codes in
// ascending order.
extern std::array<Evento, kEventos> TablaEventos;

// Fills the event table anew and sorts it.
void CargoEventos();
// Sorts the event table by code, character by character; equal codes keep their order.
void OrdenoEventos();

} // namespace ConstantesInicio
