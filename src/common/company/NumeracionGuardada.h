#pragma once

#include <QString>

// The general data's working branch and its three numbering switches (program numbering,
// single numbering, self-printer) as they stood when the guard was made, put back when it goes,
// however the run that changed them for an electronic branch ends: finished, interrupted,
// cancelled or failed.
class NumeracionGuardada final
{
public:
    NumeracionGuardada();
    ~NumeracionGuardada();
    NumeracionGuardada(const NumeracionGuardada &) = delete;
    NumeracionGuardada &operator=(const NumeracionGuardada &) = delete;

    // The switches an electronic branch numbers by: the branch given, program numbering, no
    // single numbering, no self-printer.
    static void Electronica(const QString &sucursal);

private:
    QString m_sucursal;
    QString m_programa;
    QString m_unica;
    QString m_autoimpresor;
};
