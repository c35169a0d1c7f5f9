#pragma once

// The supplier's voucher both receptions print alike, as their print tests define it and read
// it back: carrier "05" (with its address), presentation "CJ" and brand "AC" in the coded
// table; format "T", whose header prints the copy, the number, the carrier, its address and
// the supplier's telephones, whose items print the article, its presentation and brand and both
// currencies' names, and whose foot prints the currencies, the carrier, the copy, the number
// and the carrier's address; and the lines it prints.

#include "FilasDeFormato.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace PruebasComprobanteRecibido {

inline const QString kTelefonos = QStringLiteral("4400-1234");

// Writes the coded-table rows through `fila` (key and FUNCION).
inline void DefinoFormato(const std::function<void(const QString &, const QString &)> &fila)
{
    fila(QStringLiteral("SI07105"), QStringLiteral("Expreso Sur"));
    fila(QStringLiteral("SI071051"),
         QStringLiteral("Mitre 100").leftJustified(55) + QStringLiteral("Rosario"));
    fila(QStringLiteral("SI011CJ"),
         QStringLiteral("Caja").leftJustified(20) + QStringLiteral("12"));
    fila(QStringLiteral("SI401AC"), QStringLiteral("Acme"));
    const auto seccion = [&fila](const char *nombre, const QStringList &campos) {
        for (int i = 0; i < campos.size(); ++i)
            fila(QStringLiteral("SI641T") + QLatin1String(nombre) +
                     QString::number(i + 1).rightJustified(3, u'0'),
                 campos.at(i));
    };
    seccion("C", {CampoDeFormato(u'1', 1, "A14", 8), CampoDeFormato(u'1', 10, "A15", 13),
                  CampoDeFormato(u'1', 24, "A34", 11), CampoDeFormato(u'2', 1, "A35", 9),
                  CampoDeFormato(u'2', 11, "A36", 7), CampoDeFormato(u'2', 19, "A45", 9)});
    seccion("I", {CampoDeFormato(u'1', 1, "A01", 2), CampoDeFormato(u'1', 4, "A03", 4),
                  CampoDeFormato(u'1', 9, "A04", 4), CampoDeFormato(u'1', 14, "A10", 5),
                  CampoDeFormato(u'1', 20, "A11", 7)});
    seccion("P", {CampoDeFormato(u'1', 1, "A06", 5), CampoDeFormato(u'1', 7, "A07", 7),
                  CampoDeFormato(u'1', 15, "A08", 11), CampoDeFormato(u'1', 27, "A21", 8),
                  CampoDeFormato(u'2', 1, "A22", 13), CampoDeFormato(u'2', 15, "A23", 9),
                  CampoDeFormato(u'2', 25, "A24", 7)});
}

// The lines a copy named "ORIGINAL" prints for the voucher numbered `numero` ("0001-00000042")
// with the article given, presented in "CJ" and of brand "AC", in local currency ("Pesos", the
// other "Dolares"): the header's two, the article's and the foot's two. A copy without amounts
// names no currency.
inline QStringList LineasEsperadas(bool valorizada, const char *articulo, const QString &numero)
{
    const QString monedas = valorizada ? QStringLiteral("Pesos Dolares") : QString();
    return {QStringLiteral("ORIGINAL ") + numero + QStringLiteral(" Expreso Sur"),
            QStringLiteral("Mitre 100 Rosario ") + kTelefonos,
            QString(QLatin1String(articulo) + QStringLiteral(" Caja Acme ") + monedas).trimmed(),
            monedas.leftJustified(13) + QStringLiteral(" Expreso Sur ORIGINAL"),
            numero + QStringLiteral(" Mitre 100 Rosario")};
}

} // namespace PruebasComprobanteRecibido
