#pragma once

#include "Grilla.h"
#include "RutinasGrilla.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the general lookup shows for each kind and how it asks for it: the grid's design, the
// statement, and the answer that a chosen row leaves for the caller. Pure functions of what the
// caller asked; the window (FRMConsulta) only shows them.
namespace ConsultaGeneral {

// The kinds by their letter in "ACPVGXFMK": articles, customers, suppliers, sellers, a family
// of the coded table, order notes, compositions, manifests, contracts.
enum class Tipo {
    Ninguno = -1,
    Articulos,
    Clientes,
    Proveedores,
    Vendedores,
    Tablas,
    NotasPedido,
    Composiciones,
    Manifiestos,
    Contratos
};
// An empty text asks for articles; a text that is not one of the letters is no kind.
Tipo TipoDeLetra(const QString &letra);

// What the caller left for the lookup, besides its kind.
struct Pedido
{
    QString Modificador;      // "D", "S", "I", "F", "E", "SE", "CC", "CP"; empty for none
    QString Prefijo;          // "G": the family's key prefix ("SI121")
    int LargoCodigo = 0;      // "G": 1 to 18
    int LargoDescripcion = 0; // "G": 1 to 100
    QString Proveedor;        // "X": the supplier whose open notes are listed
    QString Cliente;          // "M"
    QString Remito;           // "M": the delivery note
};
// The request as the shared hand-off values hold it (SubtipoConsulta and the parameters).
Pedido PedidoDeParametros(Tipo tipo);

struct Diseno
{
    QString Titulo;       // the window's caption
    QString NombreDiseno; // the key of the user's saved layout and of the window's place
    std::vector<ColumnaGrilla> Columnas;
    bool SinBarraFiltro = false; // the computed columns of "G" can be neither filtered nor grouped
};
// The grid of the kind; no columns for no kind.
Diseno ArmaGrilla(Tipo tipo);

// The data fields of the columns, in column order, joined by ","; blank ones left out.
QString Campos(const std::vector<ColumnaGrilla> &columnas);

// The statement of the kind, in the four parts of the grid's state; every value from the
// caller is bound. False, leaving no statement, for no kind and for a coded-table family asked
// with lengths outside their range (the grid opens empty).
bool ProcesaSQL(Tipo tipo, const Pedido &pedido, const std::vector<ColumnaGrilla> &columnas,
                EstadoGrilla &estado);

// Leaves the chosen row for the caller: the code (column 0, trimmed) in CodigoConsulta, the
// description in text parameter 0 (blank-padded to 200), and what the kind adds (installation
// RUMB's customer billing in 9; a manifest's columns in 0 to 13, its two quantities as
// numbers in 7 and 8); SubtipoConsulta emptied. `textos` are the row's displayed texts in
// column order. False, leaving everything as it was, when the code is blank.
bool DejoRespuesta(Tipo tipo, const QStringList &textos);

} // namespace ConsultaGeneral
