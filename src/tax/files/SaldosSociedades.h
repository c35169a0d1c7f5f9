#pragma once

#include "ApoyoLibros.h"
#include "RegistroFijo.h"
#include "ResumenArchivos.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

struct RegistroListado;

// The files of a company's largest debtors and creditors at a date, local and foreign apart
// (an identifier beginning "50" or "55" is foreign): the 20 largest positive balances of each
// group and the rest summed as "Otros". Written under temporary names and named only when the
// run ended well: a cancelled or stopped run writes nothing.
namespace SaldosSociedades {

inline const QString kTitulo = QStringLiteral("Soportes Magnéticos Sociedades");
inline constexpr int kMayores = 20;

// The debtors' records end in a mark ("0"): 77 characters; the creditors', 76.
const RegistroFijo::Tabla &Tabla(bool deudores, QChar marca);
// An empty identifier and the name "Otros" make the record of the rest.
std::optional<QByteArray> ArmoRegistro(bool deudores, const QString &identificador,
                                       const QString &nombre, double saldo, QChar marca,
                                       QString *motivo);

struct Pedido
{
    QDate hasta;
    QString sucursal; // the first four characters of the numbers; empty: every branch
    bool deudores = true;
    bool acreedores = true;
    QString carpeta; // ends in "/" or is empty
    // The company's decimal mark, the same on every workstation.
    QChar marca = QLatin1Char(',');
    RegistroListado *listado = nullptr;
};

using Resultado = ApoyoLibros::ResultadoArchivos;

// False after a message when a file could not be written; `cancelo` is asked before each party.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso = {});

} // namespace SaldosSociedades
