#pragma once

#include "ParametrosCatalogo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The companion's settings as the generator keeps them: what it writes to the catalog's
// PARAMETROS and reads back from it when it opens.
struct AjustesCatalogo
{
    QString contacto;
    QString emailContacto;
    QString telefonos;
    QString fax;
    QString webSite;
    QString protocolo = QStringLiteral("N"); // "H" http, "F" ftp, "N" no download
    QString httpDownload;
    QString ftpServidor;
    QString ftpCarpeta;
    QString ftpUsuario;
    QString ftpPassword;
    bool estadisticasClientes = false;
    bool estadisticasVendedores = false;
    QList<bool> camposVisibles;  // one per entry of the catalog column list
    QList<int> camposArchivo;    // indexes in the order-file field list, in the user's order
    bool titulosColumnas = false;
    QString prefijo;
    bool incluirDescuento = false;
    bool incluirBonificacion = false;
    bool incluirImagen = false;
    bool permitirClientes = false;
    bool permitirVendedores = false;
    bool listaClientes = false;
    bool listaVendedores = false;
    QString listaDefecto;        // "" when no list is chosen
    QStringList listas;          // the chosen lists' codes, in list order
    QString version;
    QDate catalogoVigencia;
    QDate fechaVigencia;
    int dias = 0;
    // Kept between generations: the rows the last catalog and customer steps wrote.
    int filasCatalogo = 0;
    int filasClientes = 0;
};

// What the general data give the companion.
struct EmpresaCatalogo
{
    QString nombre;
    int decimalesBultos = 0;
    int decimalesCantidades = 0;
    int decimalesPrecios = 0;
    int decimalesPreciosME = 0;
    int decimalesImporte = 0;
    QString nmod;
    QString monedaLocal;
    QString monedaExtranjera;
};

namespace AjustesCatalogoFilas {

// The field names of the companion's order text file, by their index.
QStringList CamposArchivoPedidos();
// The catalog's columns the companion may show; the installation "BOTP" has no list column.
QStringList ColumnasCatalogo(const QString &nmod);

// The scrambled rows of every setting, "GP00100" to "GP00128" in code order, as of the day;
// nothing when a value cannot be scrambled.
std::optional<QList<ParametrosCatalogo::Fila>> Filas(const AjustesCatalogo &ajustes,
                                                     const EmpresaCatalogo &empresa,
                                                     const QDate &hoy);
// The settings of the catalog's rows (FUNCION by code as stored), with the defaults of a
// catalog that has none: discount and bonification included, default list "01", prefix
// "Pedido", 0 days. Damaged values read as empty.
AjustesCatalogo Leo(const QList<ParametrosCatalogo::Fila> &filas);

} // namespace AjustesCatalogoFilas
