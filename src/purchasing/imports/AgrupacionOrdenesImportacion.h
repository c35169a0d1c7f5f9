#pragma once

#include "TablasOrdenImportacion.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The grouping of import orders into a new one, without its window: the items of the versions
// chosen merged by article, presentation, supplier and purchase order, their expense concepts
// added up concept by concept, and a new version "00" marked as grouped whose header is the
// reference version's, written with its audit row in one real transaction. The versions chosen
// are only read.
namespace AgrupacionOrdenesImportacion {

inline const QString kTitulo = QStringLiteral("Agrupación de Ordenes de Importación");

// A version as the list shows it: its key and what the check compares.
struct FilaOrden
{
    QString orden, secuencia, historico;
    QString moneda, tipoPrecio;
    double cotiz1 = 0, cotiz2 = 0;
};

// The message of the first version chosen whose currency, price type or rates differ from the
// reference's; versions of the reference's own order and sequence are not compared. Nothing
// when all agree.
std::optional<QString> Controles(const FilaOrden &referencia,
                                 const std::vector<FilaOrden> &elegidas);

// One merged item: the columns of the import order item it is written as.
struct ItemAgrupado
{
    QString articulo, presenta, posicion, observaciones, proveedor, ordenCompra;
    double bultos = 0, cantidad = 0, precio = 0, total = 0, calculado = 0, ingresado = 0;
    std::array<double, 4> valorAtribuible{}; // 2 to 5
    double derechos = 0, estadisticas = 0;
    double bultosARecibir = 0, cantidadARecibir = 0, bultosRecibidos = 0, cantidadRecibida = 0;
    std::array<double, RutinasImportacion::kTalles> talles{}, tallesARecibir{}, tallesRecibidos{};
};

// What the versions chosen give, in the order their merge keys first appear and the 40
// concepts "01" first.
struct Agrupado
{
    std::vector<ItemAgrupado> items;
    RutinasImportacion::VectorGastos gastos;
};

struct Avance
{
    // The version in process and the step ("Agrupando Artículos" ...).
    std::function<void(const QString &orden, const QString &paso)> muestro;
};

// The merge of the stored versions, each rounded after every addition to its kind's decimals;
// nothing when a read failed (shown).
std::optional<Agrupado> Agrupo(const std::vector<FilaOrden> &elegidas, const Avance &avance = {});

// The run: the new order `orden`-`secuencia`-"00" from the reference's header and the versions
// chosen. True once committed; after a failure (shown where it happened) nothing of it stays.
bool Agrupa(const FilaOrden &referencia, const std::vector<FilaOrden> &elegidas,
            const QString &orden, const QString &secuencia, const Avance &avance = {});

} // namespace AgrupacionOrdenesImportacion
