// Draws the tax editor, the size curves of the article tables, the user maintenance's option
// tree, the numbering dialogs, the codes for other systems and the other company tables over a
// small SQLite company and saves them as PNG images: captura_editores <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "ArchivoUsuarios.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatanetFondos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "FRMArticulosTabla.h"
#include "FRMCodigosOtrosSist.h"
#include "FRMContabilidad.h"
#include "FRMImpuestos.h"
#include "FRMMuestraNumero.h"
#include "FRMNumera.h"
#include "FRMOtros.h"
#include "FRMOtrosImp.h"
#include "FRMPassword.h"
#include "FRMValores.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

void fila(const QString &clave, const QString &funcion)
{
    ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                             {clave, funcion});
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_editores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    qputenv("TMOX_REGISTRO", empresa.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    ConstantesInicio::CreoConexiones();
    // The connection opens an existing file only: the company starts as an empty one.
    const QString base = empresa.filePath(QStringLiteral("empresa.db"));
    if (QFile archivo(base); !archivo.open(QIODevice::WriteOnly))
        return 1;
    ConfiguroConexionDePrueba(*ConexionGestion, MotorDePrueba::Sqlite, base);
    ConexionGestion->DirectorioEmpresa = DirectorioEmpresaActual;
    if (!ConexionGestion->OpenDB(QStringLiteral("Captura")) ||
        !Esquema::CreoTablasFaltantes(*ConexionGestion))
        return 1;
    // The browse grids read through the second connection, on the same file.
    ConfiguroConexionDePrueba(*ConexionGestionData, MotorDePrueba::Sqlite, base);
    ConexionGestionData->DirectorioEmpresa = DirectorioEmpresaActual;
    if (!ConexionGestionData->OpenDB(QStringLiteral("Captura")))
        return 1;
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasGenerales::InstaloComportamientoVentanas();

    // The fixed combos read these families and complain when they are empty.
    fila(QStringLiteral("SI121FP"), QStringLiteral("Factura Proveed") + QStringLiteral("FP"));
    fila(QStringLiteral("SI031BA"), QStringLiteral("BUENOS AIRES"));
    fila(QStringLiteral("SI031CF"), QStringLiteral("CAPITAL FEDERAL"));
    fila(QStringLiteral("SI521001"), QStringLiteral("Retención general de I.V.A."));
    fila(QStringLiteral("SI021A01"), QStringLiteral("IVA GENERAL          D       21    10.5") +
                                         QString(21, QLatin1Char(' ')) + QLatin1Char('1'));
    fila(QStringLiteral("SI021CRI"), QStringLiteral("Resp. Inscripto01AACCCC      21     0"));
    fila(QStringLiteral("SI4911"), QStringLiteral("Honorarios          67170    5      8000   "
                                                  "10     20000    P"));
    fila(QStringLiteral("SI15101"), QStringLiteral("Central").leftJustified(20) +
                                        QStringLiteral("NSSNS     Av. Belgrano 1200"));
    fila(QStringLiteral("SI20101"), QStringLiteral("Mayorista       L S 01022025  31122025"));
    fila(QStringLiteral("SI191AB"), QStringLiteral("Calzado de hombre"));
    fila(QStringLiteral("SI191AB   1"), QStringLiteral("  38  39  40  41  42  43  44  45"));
    fila(QStringLiteral("SI191RO"), QStringLiteral("Ropa"));
    fila(QStringLiteral("SI191RO   1"), QStringLiteral("  XS   S   M   L  XL XXL"));

    // Each window drawn on the tabs worth looking at, an inner page where the tab has two.
    struct Vista
    {
        int tab;
        int pagina;
        int fila;
        const char *archivo;
    };
    int estado = 0;
    const auto capturo = [&](EditorTablas &ventana, QSize tamanio, std::vector<Vista> vistas) {
        ventana.resize(tamanio);
        ventana.show();
        for (const Vista &v : vistas) {
            ventana.SSIndexTab1()->setCurrentIndex(v.tab);
            if (QTabWidget *internas = ventana.PaginasInternas(v.tab))
                internas->setCurrentIndex(v.pagina);
            if (v.fila < ventana.Lista()->count())
                ventana.Lista()->setCurrentRow(v.fila);
            QTimer::singleShot(300, &ventana, [&] {
                if (!ventana.grab().save(carpeta + QString::fromLatin1(v.archivo), "PNG"))
                    estado = 1;
                QApplication::quit();
            });
            QApplication::exec();
        }
    };
    {
        FRMImpuestos impuestos;
        capturo(impuestos, {760, 640},
                {{0, 0, 1, "FRMImpuestos.png"},
                 {1, 0, 0, "FRMImpuestos-RetIva.png"},
                 {2, 0, 0, "FRMImpuestos-Ganancias.png"},
                 {3, 0, 0, "FRMImpuestos-IngresosBrutos-1.png"},
                 {3, 1, 0, "FRMImpuestos-IngresosBrutos-2.png"},
                 {6, 0, 0, "FRMImpuestos-Monotributo.png"}});
    }
    {
        FRMArticulosTabla articulos;
        capturo(articulos, {760, 760},
                {{5, 0, 0, "FRMArticulosTabla-Talles.png"},
                 {4, 0, 0, "FRMArticulosTabla-Depositos.png"},
                 {6, 0, 0, "FRMArticulosTabla-Listas.png"}});
    }
    // The numbering dialogs and the codes for other systems, each as a document window or the
    // voucher-type editor opens it.
    const auto dibujo = [&](QWidget &ventana, const char *archivo) {
        ventana.show();
        QTimer::singleShot(300, &ventana, [&] {
            if (!ventana.grab().save(carpeta + QString::fromLatin1(archivo), "PNG"))
                estado = 1;
            QApplication::quit();
        });
        QApplication::exec();
    };
    // A cheque model and two banks of Datanet codes for the funds tables.
    fila(QStringLiteral("SI911AC1"), QStringLiteral("Cobranzas"));
    fila(QStringLiteral("SI7411  00"), QStringLiteral(" 95 10 12 10  5 90 50  0  0  0  0  0  0 "
                                                      " 13 16 15")
                                               .leftJustified(75, QLatin1Char(' '), true) +
                                           QStringLiteral("Banco Nación"));
    fila(QStringLiteral("SI7411  01"), QStringLiteral(" 2 3 5 7 9 1 1 0 0 0 0 0 0 3   15 60 60"));
    fila(QStringLiteral("SI7411  02"), QStringLiteral("18 1 06N"));
    fila(QStringLiteral("SI7411  03"), QStringLiteral("NO A LA ORDEN"));
    fila(QStringLiteral("SI7411  04"), QString());
    fila(QStringLiteral("SI791011....."), QStringLiteral("Banco de la Nación"));
    fila(QStringLiteral("SI791011001"), QStringLiteral("DB"));
    fila(QStringLiteral("SI791011002"), QStringLiteral("CR"));
    fila(QStringLiteral("SI791072....."), QStringLiteral("Banco Santander"));
    {
        FRMValores valores;
        capturo(valores, {820, 760},
                {{6, 0, 0, "FRMValores-ModCheques-1.png"},
                 {6, 1, 0, "FRMValores-ModCheques-2.png"},
                 {7, 0, 0, "FRMValores-CtasFondos.png"},
                 {8, 0, 0, "FRMValores-Datanet.png"}});
        valores.Datanet()->TABDatos()->setCurrentIndex(1);
        dibujo(valores, "FRMValores-Datanet-Codigos.png");
    }
    fila(QStringLiteral("SI00150"), QStringLiteral("VE2026010120261231"));
    fila(QStringLiteral("SI561 1 1"),
         QStringLiteral("1.1.01").leftJustified(15) + QStringLiteral("D1      100"));
    {
        PerfilUsuario = QStringLiteral("SUPER   9");
        FRMContabilidad contabilidad;
        capturo(contabilidad, {820, 700},
                {{0, 0, 0, "FRMContabilidad-Asientos.png"},
                 {5, 0, 0, "FRMContabilidad-ControlFechas.png"}});
        PerfilUsuario.clear();
    }
    {
        FRMOtrosImp importacion;
        capturo(
            importacion, {760, 640},
            {{3, 0, 0, "FRMOtrosImp-Asiento.png"}, {4, 0, 0, "FRMOtrosImp-DatosGenerales.png"}});
    }
    fila(QStringLiteral("SI091FC0001B"), QStringLiteral("00000100"));
    DatosGenerales.VariosPre = QStringLiteral("N");
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("FC");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("B");
    RutinasGenerales::ParametrosTexto[3] = QStringLiteral("1");
    RutinasGenerales::ParametrosEntero[1] = 5;
    {
        FRMNumera numera;
        dibujo(numera, "FRMNumera.png");
    }
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("FC");
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("B");
    RutinasGenerales::ParametrosTexto[2] = QStringLiteral("000100000101");
    RutinasGenerales::ParametrosEntero[0] = 1;
    {
        FRMMuestraNumero muestra;
        dibujo(muestra, "FRMMuestraNumero.png");
    }
    fila(QStringLiteral("SI121FA"), QStringLiteral("Factura A      FC"));
    fila(QStringLiteral("SI321CWFA"), QStringLiteral("FACTURA-A1Facturas A"));
    fila(QStringLiteral("SI321CWFP"), QStringLiteral("PROV-FACT Facturas proveedor"));
    fila(QStringLiteral("SI321CONC-CLI"), QStringLiteral("FA        Notas de credito"));
    {
        FRMCodigosOtrosSist otros;
        otros.resize(560, 420);
        dibujo(otros, "FRMCodigosOtrosSist.png");
        otros.SSIndexTab1()->setCurrentIndex(1);
        dibujo(otros, "FRMCodigosOtrosSist-Recibir.png");
    }
    fila(QStringLiteral("SI301VMA0"), QStringLiteral("Ventas por cliente"));
    fila(QStringLiteral("SI301VMA1"), QStringLiteral("DTotal      2Bultos"));
    fila(QStringLiteral("SI301VMA2"), QStringLiteral("02Zona    04Cliente"));
    fila(QStringLiteral("SI301VMA3"), QStringLiteral("31/2T"));
    fila(QStringLiteral("SI221 10"),
         QStringLiteral("Mensual").leftJustified(30) + QStringLiteral("S"));
    fila(QStringLiteral("SI221 11"), QStringLiteral("030 A 30 dias"));
    fila(QStringLiteral("SI231 10"),
         QStringLiteral("Vencidos").leftJustified(30) + QStringLiteral("N"));
    fila(QStringLiteral("SI231 11"), QStringLiteral("090 Hasta 90"));
    fila(QStringLiteral("SI511C01"),
         QStringLiteral("Rubro").leftJustified(20) + QStringLiteral("A15002"));
    fila(QStringLiteral("SI041 P"),
         QStringLiteral("Pendiente").leftJustified(30) + QStringLiteral("FRDINNS"));
    fila(QStringLiteral("SI461 1"),
         QStringLiteral("Planilla").leftJustified(30) + QStringLiteral("planilla %P%"));
    fila(QStringLiteral("SI2610001"),
         QStringLiteral("Casa central").leftJustified(34) + QStringLiteral("SN"));
    fila(QStringLiteral("SI271FC0001A1"),
         QStringLiteral("00000001  00005000  12345678901234      31/12/2027"));
    {
        FRMOtros otros;
        otros.resize(720, 640);
        const char *archivos[] = {"FRMOtros-Estadisticas.png", "FRMOtros-Proyeccion.png",
                                  "FRMOtros-Antiguedad.png",   "FRMOtros-Auxiliares.png",
                                  "FRMOtros-Estados.png",      "FRMOtros-Complementos.png",
                                  "FRMOtros-Sucursales.png",   "FRMOtros-CAI.png"};
        for (int tab = 0; tab < 8; ++tab) {
            otros.SSIndexTab1()->setCurrentIndex(tab);
            dibujo(otros, archivos[tab]);
        }
        auto *paginas = otros.findChild<QTabWidget *>(QStringLiteral("SSIndexTab2"));
        otros.SSIndexTab1()->setCurrentIndex(0);
        for (int pagina : {1, 2}) {
            paginas->setCurrentIndex(pagina);
            dibujo(otros, pagina == 1 ? "FRMOtros-Niveles.png" : "FRMOtros-Formulas.png");
        }
    }
    {
        // The tree is the main window's menu; one user with part of it allowed. The notices
        // of the empty company (no sellers) are answered, not shown.
        DialogosDePrueba avisos;
        qputenv("XDG_RUNTIME_DIR", empresa.path().toLocal8Bit());
        MDIMenuPrincipal principal;
        ArchivoUsuarios::Usuario venta;
        venta.Nombre = QStringLiteral("VENTA");
        venta.NombreCompleto = QStringLiteral("Ventas Mostrador");
        venta.Derechos.fill('A');
        for (int item = 1; item <= 7; ++item)
            venta.Derechos[(3 - 2) * 250 + (item - 1) * 10] = char(0x80);
        venta.Derechos[250 + 10 + 1] = char(0x80);
        ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, {venta}, QStringLiteral("U"));
        PerfilUsuario = QStringLiteral("ADMIN").leftJustified(28) + QStringLiteral("SSSS");
        FRMPassword usuarios;
        usuarios.resize(1100, 720);
        usuarios.show();
        for (int f = 0; f < usuarios.Tabla()->CantidadFilas(); ++f)
            if (usuarios.Tabla()->Texto(f, 0) == QLatin1String("VENTA"))
                usuarios.Tabla()->setFilaActual(f);
        usuarios.TABDatos()->setCurrentIndex(1);
        usuarios.TreeView()->topLevelItem(1)->setExpanded(true);
        usuarios.TreeView()->topLevelItem(1)->child(1)->setExpanded(true);
        QTimer::singleShot(300, &usuarios, [&] {
            if (!usuarios.grab().save(carpeta + QStringLiteral("FRMPassword-Opciones.png"), "PNG"))
                estado = 1;
            QApplication::quit();
        });
        QApplication::exec();
    }
    ConexionGestionData.reset();
    ConexionGestion.reset();
    return estado;
}
