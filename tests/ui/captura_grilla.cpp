// Draws a browse grid of customers (grouping area with a sorted column, filter bar with a
// filter), the grid configuration dialog and the find dialog over it, and the general lookup of
// articles, and saves each as a PNG image in the folder given: captura_grilla <folder>. Run it
// under a display (Xvfb) to look at the real drawing.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "EmpresaDeCaptura.h"
#include "Esquema.h"
#include "FRMBuscar.h"
#include "FRMConfigurar.h"
#include "FRMConsulta.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "TablasConsulta.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

// Returns 2 without a folder argument, 1 when the database can't be prepared or a picture isn't
// saved, and 0 when all of them are.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_grilla <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir puesto;
    // Points the settings at a file in a temporary folder, before the window behaviour is
    // installed or a window is built. The folder is removed when main returns.
    qputenv("TMOX_REGISTRO", puesto.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    RutinasGenerales::InstaloComportamientoVentanas();
    BaseDePrueba base(MotorDePrueba::Sqlite);
    ConstantesInicio::CreoConexiones();
    // CreoConexiones has to run first, since this line dereferences the global connection pointer.
    clsConexion &cn = *ConexionGestionData;
    base.configuro(cn);
    if (!cn.OpenDB() ||
        !cn.Execute(QStringLiteral("CREATE TABLE CLIENTES (NUMERO VARCHAR(6) PRIMARY KEY, NOMBRE "
                                   "VARCHAR(40), LOCALIDAD VARCHAR(30), SALDO DOUBLE PRECISION)")))
        return 1;
    // Registration comes before the search in the schema, because the result of Busco is
    // dereferenced at once.
    TablasConsulta::Registro();
    if (!Esquema::CreoTablasFaltantes(cn, {*Esquema::Busco(QStringLiteral("ARTICULO"))}))
        return 1;
    const char *const articulos[] = {"Tornillo hexagonal 1/4\"", "Tuerca 1/4\"",
                                     "Arandela plana",           "Bulón carrocero",
                                     "Clavo punta paris",        "Taco fisher 8"};
    // Codes are padded to four digits and descriptions rotate by n % 6, so n = 1 gives A0001,
    // 'Tuerca 1/4" x1'. Only even articles carry a brand.
    for (int n = 1; n <= 40; ++n)
        cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO, DESCRIP, AGRUPMIEN, MARCA, "
                                  "FACTURABLE) VALUES (?, ?, ?, ?, 'S')"),
                   {QStringLiteral("A%1").arg(n, 4, 10, QLatin1Char('0')),
                    QString(QString::fromUtf8(articulos[n % 6]) + QStringLiteral(" x%1").arg(n)),
                    QStringLiteral("FER"), n % 2 == 0 ? QStringLiteral("ACME") : QString()});
    const char *const nombres[] = {"Ferretería El Tornillo", "Corralón Norte", "La Bulonera",
                                   "Pinturería Sur",         "Maderas Delta",  "Sanitarios Rex"};
    const char *const localidades[] = {"Rosario", "Córdoba", "Mendoza", "Salta"};
    // Balances run from negative to positive: n = 1 gives -18765.5, n = 16 gives -248 and n = 17
    // gives 986.5. Towns rotate by n % 4, so every fourth customer, 15 of the 60, is from Rosario.
    for (int n = 1; n <= 60; ++n)
        cn.Execute(QStringLiteral("INSERT INTO CLIENTES VALUES (?, ?, ?, ?)"),
                   {QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')),
                    QString(QString::fromUtf8(nombres[n % 6]) + QStringLiteral(" %1").arg(n)),
                    QString::fromUtf8(localidades[n % 4]), (n * 1234.5) - 20000});

    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Clientes"));
    auto *grilla = new BrowseGrid(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(grilla);
    // Later calls name columns by their position in this sequence: 0 is NUMERO, 1 NOMBRE, 2
    // LOCALIDAD and 3 SALDO. A column inserted in between shifts the filter and the grouping
    // below.
    grilla->AgregoColumna(
        {.DataField = QStringLiteral("NUMERO"), .Caption = QStringLiteral("Número")});
    grilla->AgregoColumna({.DataField = QStringLiteral("NOMBRE"),
                           .Caption = QStringLiteral("Nombre"),
                           .Width = 3200});
    grilla->AgregoColumna({.DataField = QStringLiteral("LOCALIDAD"),
                           .Caption = QStringLiteral("Localidad"),
                           .Width = 1800});
    grilla->AgregoColumna({.DataField = QStringLiteral("SALDO"),
                           .Caption = QStringLiteral("Saldo"),
                           .Width = 1600,
                           .NumberFormat = QStringLiteral("##########,##0.00"),
                           .Alignment = Qt::AlignRight});
    grilla->setVistaAgrupada(true);
    grilla->setFilterBar(true);
    // The fields in the select are the DataField names of the four columns above, so the two must
    // change together.
    EstadoGrilla estado{.grilla = grilla,
                        .conexion = &cn,
                        .select = QStringLiteral("SELECT NUMERO, NOMBRE, LOCALIDAD, SALDO FROM "
                                                 "CLIENTES"),
                        .orden = QStringLiteral("ORDER BY NUMERO"),
                        .nombre = QStringLiteral("Clientes")};
    RutinasGrilla::ConectoGrilla(ventana, estado);
    ventana.resize(820, 480);
    ventana.show();
    RutinasGrilla::AbroGrilla(ventana, estado);
    // Column 2 is LOCALIDAD. The text is put in the filter bar first, and AplicoFiltroGrilla then
    // applies it.
    grilla->setFilterText(2, QStringLiteral("Rosario"));
    RutinasGrilla::AplicoFiltroGrilla(ventana, estado, QStringLiteral("F"));
    // Column 1, NOMBRE, goes to the grouping area before the sort is asked for.
    grilla->AgregoAgrupada(1, false);
    RutinasGrilla::OrdenoPorColumna(ventana, estado);
    // Selected only after the filter and the sort, since a row number means a position in what the
    // grid shows by then; 2 is the third row.
    grilla->SeleccionoFilas({2});
    grilla->VoyAFila(2);

    const auto guardo = [&carpeta](QWidget &w, const char *nombre) {
        return GuardoCaptura(w, QDir(carpeta).filePath(QString::fromLatin1(nombre)));
    };
    bool ok = guardo(ventana, "grilla.png");
    // The dialogs' constructors receive just the parent window, so the grid, its model and the
    // title are left in these globals before the first dialog is built.
    GrillaDialogo = grilla;
    RecordsetDialogo = grilla->Modelo();
    RutinasGenerales::ParametrosTexto[0] = estado.nombre;
    {
        FRMConfigurar configurar(&ventana);
        configurar.show();
        // The call stands to the left of && so that the picture is still taken after an earlier
        // one failed; with ok first, it would be skipped.
        ok = guardo(configurar, "configurar.png") && ok;
        // The same dialog is pictured a second time, on its second page.
        configurar.TABDatos()->setCurrentIndex(1);
        ok = guardo(configurar, "configurar_letras.png") && ok;
    }
    {
        FRMBuscar buscar(&ventana);
        buscar.show();
        ok = guardo(buscar, "buscar.png") && ok;
    }
    {
        // Chooses the articles lookup. It must be set before the window is built, as the
        // constructor is not told which lookup to open.
        CodigoConsulta = QStringLiteral("A");
        FRMConsulta consulta(&ventana);
        consulta.show();
        ok = guardo(consulta, "consulta.png") && ok;
    }
    // Both globals point at a grid that dies with the local window, so they are cleared before
    // main ends.
    GrillaDialogo = nullptr;
    RecordsetDialogo = nullptr;
    ConstantesInicio::CierroConexiones();
    return ok ? 0 : 1;
}
