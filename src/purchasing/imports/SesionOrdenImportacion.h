#pragma once

#include "ClsOicabeza.h"
#include "GrabacionRegistro.h"
#include "TablasOrdenImportacion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// One import order version in the entry window apart from any widget: its header record, its
// working tables (the 500 item rows, the 31 container rows, the 40 concepts), the seven change
// marks, what the item, container and expense grids do to those tables, and the save.
namespace OrdenesImportacion {

extern const QString kTitulo;

inline constexpr int kFilasArticulos = 500;
inline constexpr int kFilasContenedores = 31;

// What changed since the version was shown: the three tables (which the save writes again
// when marked), and the four changes a costing has not seen yet (which a modification asks
// about before saving).
struct Marcas
{
    bool contenedores = false;
    bool articulos = false;
    bool gastos = false;
    bool gastosSinCalculo = false;
    bool articulosSinCalculo = false;
    bool cotizacion1 = false;
    bool cotizacion2 = false;
};

// The next free sequence of the order, or version of the order's sequence, as two digits:
// one more than the highest stored, "01" when there is none.
QString ProximaSecuencia(const QString &orden);
QString ProximoHistorico(const QString &orden, const QString &secuencia);

// "7" as "07", "123" as "23": the last two characters of "00" followed by the trimmed text.
QString DosDigitos(const QString &texto);

class SesionOrdenImportacion
{
public:
    SesionOrdenImportacion();

    ClsOicabeza cabeza;
    RutinasImportacion::VectorArticulos articulos;
    RutinasImportacion::VectorContenedores contenedores;
    RutinasImportacion::VectorGastos gastos;
    RutinasImportacion::TotalesItems totalesItems;
    RutinasImportacion::TotalesGastos totalesGastos;
    Marcas marcas;

    // Empty tables at their sizes, the 40 concepts rebuilt and totalled.
    void LimpiaVectores();
    // The tables of the version the header holds the key of (read by the caller), as stored;
    // what the save later checks the version against is taken now.
    void MuestroOrden();
    // The tables as another routine left them (a copy, a loading from purchase orders or by
    // balance): back to at least their sizes and totalled again.
    void TablasComoQuedaron();

    // The questions a modification asks before saving, in order, for the marks raised.
    QStringList PreguntasSinCalculo() const;

    // The header, then the containers, items and expenses when marked (all of them for a new
    // version), and the audit row, in one transaction. A modification first reads the version
    // again, locked: approved, received or changed by another workstation since it was shown,
    // nothing is written and the user is told. A refused save leaves the tables as typed.
    GrabacionRegistro::Resultado Grabo(bool nuevo);

    // Items: the first empty row of the table, -1 when none is.
    static int BuscarLibre(const RutinasImportacion::VectorArticulos &tabla);
    static int BuscarLibre(const RutinasImportacion::VectorContenedores &tabla);
    // The item typed in the dialog into row `fila`, numbered by its row, with the article's
    // equivalence and supplier code, costed and totalled.
    void TomoArticulo(int fila, const RutinasImportacion::ArticuloImportacion &item);
    // The rows given emptied, with their sizes.
    void EliminoArticulos(const QList<int> &filas);
    // Every row's purchase order blanked.
    void BlanquearOC();
    // Rows of one article, presentation, supplier and purchase order added into the first of
    // them; the groups numbered from "001" in the order they first appear.
    void AgruparArticulos();

    // Containers: the row typed, numbered by its row; the rows given keep only their numbers.
    void TomoContenedor(int fila, const RutinasImportacion::ContenedorImportacion &contenedor);
    void EliminoContenedores(const QList<int> &filas);

    // Expenses: what the dialog changes of a concept (never its code and name), and the
    // concepts given put back to their defaults, code and name kept.
    void TomoGasto(int fila, const RutinasImportacion::GastoImportacion &gasto);
    void EliminoGastos(const QList<int> &filas);

    // The costing at the two rates (each checked not 0 by the caller), with the answer to the
    // duty and statistics question.
    void Calculo(double cotizacion1, double cotizacion2, bool estimoDerechos);

    QString Clave() const;

private:
    // Every row of the version in its four tables, as read: what another workstation's save,
    // approval or reception would change. None before a version is shown or saved.
    using Foto = std::vector<std::vector<QList<QVariant>>>;

    void aSusTamanios();
    Foto fotoDeVersion(bool bloqueando) const;
    bool sigueComoSeLeyo();
    bool empiezoDetalle(LineaOrdenImportacion &r, bool nuevo) const;
    void claveDeLinea(LineaOrdenImportacion &r, const QString &item) const;
    bool grabaContenedores(bool nuevo);
    bool grabaArticulos(bool nuevo);
    bool grabaGastos(bool nuevo);

    Foto m_foto;
};

} // namespace OrdenesImportacion
