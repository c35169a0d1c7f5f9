/*
 * Registers a factory for each printing window under its form name, so that Ventanas can build one
 * by name.
 */
#include "VentanasImpresion.h"

#include "FRMFormato.h"
#include "FRMFormatoCheque.h"
#include "FRMReportes.h"
#include "FRMReportesReng.h"
#include "FRMReportesSQL.h"
#include "Ventanas.h"

namespace VentanasImpresion {

void Registro()
{
    // Registering builds no window: a lambda creates a new one each time it is called, under the
    // parent it receives. The stated QWidget * return type gives the factories one common
    // signature.
    Ventanas::Registro(QStringLiteral("FRMFormato"),
                       [](QWidget *padre) -> QWidget * { return new FRMFormato(padre); });
    Ventanas::Registro(QStringLiteral("FRMFormatoCheque"),
                       [](QWidget *padre) -> QWidget * { return new FRMFormatoCheque(padre); });
    Ventanas::Registro(QStringLiteral("FRMReportes"),
                       [](QWidget *padre) -> QWidget * { return new FRMReportes(padre); });
    Ventanas::Registro(QStringLiteral("FRMReportesReng"),
                       [](QWidget *padre) -> QWidget * { return new FRMReportesReng(padre); });
    Ventanas::Registro(QStringLiteral("FRMReportesSQL"),
                       [](QWidget *padre) -> QWidget * { return new FRMReportesSQL(padre); });
}

} // namespace VentanasImpresion
