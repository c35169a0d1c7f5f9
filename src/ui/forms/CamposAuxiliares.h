#pragma once

#include "RutinasDorselListas.h"

#include <QGroupBox>

#include <array>

class RegistroBase;

// The frame "Campos Auxiliares" of a master window: the auxiliary fields that the definitions
// of the master's kind ("A" articles, "C" customers, "P" suppliers) prepare, each in the
// control of its kind, and their values as the columns AUXILIAR1 to AUXILIAR4 of the record
// keep them: a date as its eight digits, day first; a number as its text; a text as typed; a
// list's code. The frame is hidden when no field is defined.
class CamposAuxiliares final : public QGroupBox
{
public:
    explicit CamposAuxiliares(const QString &tipo, QWidget *padre = nullptr);

    // The index of the last field prepared; -1 for none.
    int Ultimo() const { return m_ultimo; }
    // The record's columns into the fields.
    void Muestro(const RegistroBase &registro);
    // The fields into the record's columns.
    void Asigno(RegistroBase &registro) const;
    // Every field emptied (a list keeps its entry).
    void Limpio();
    const RutinasDorsel::ControlesAuxiliares &Controles() const { return m_controles; }

private:
    RutinasDorsel::ControlesAuxiliares m_controles;
    std::array<QString, 4> m_tipos;
    int m_ultimo = -1;
};
