// Draws the supplier window over a small SQLite company, on its tabs for Argentina and for
// Paraguay, and the partners dialog, and saves them as PNG images: captura_proveedores
// <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMProveedores.h"
#include "FRMProveedoresSoc.h"
#include "NumerosYParametros.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Fills a temporary company with code tables, a complete supplier and the partner it names, then
// captures the supplier window once per tab and country, and last the partners dialog. The country
// is a global that is set before each window is built, and the partners dialog takes its member
// from the global parameter arrays, so both must be filled first. A failed capture does not stop
// the run: it is kept in estado, which becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_proveedores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.RG2682 = QStringLiteral("S");
    EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
    DialogosDePrueba dialogos;

    // The supplier 0000001 refers to the codes of the TABLAS rows, such as province 01 or tax code
    // RI, and it has one row in each side table: a jurisdiction, a partner and an e-mail. The
    // partner 0000002 is a supplier too.
    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03102','Córdoba')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021PRI','Resp. Inscripto')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI21180','C.U.I.T.')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','Factura Prov.  FP')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4911','Bienes')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI531BAA','Regimen A')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI771D','Dólar')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511P01','Aniversario         F')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,PAIS,"
        "IMPUESTO,CUIT,CODIGOCUIT,EMAIL,SERVICIOS,RETGAN,RETIVA,RETCONSTRU,JURISDICCION1,"
        "CODIGOIB1,CALCPIBPR,FISCAL) VALUES ('0000001','Constructora del Sur S.A.','Mitre 1234',"
        "'Lanús','1824','01','Argentina','RI','30-71234567-1','80','ventas@sur.com.ar','BC',"
        "'1','1','S','BA','A','1','C')",
        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000002','Socio Uno S.R.L.')",
        "INSERT INTO PROVPERCEP (PROVEEDOR,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,COEFICIENTE,"
        "SITUACION) VALUES ('0000001','01',3,3,100,'1')",
        "INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
        "('0000001','0000002',100)",
        "INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
        "('0000001','OC','compras@sur.com.ar')",
    };
    // The literals hold accented letters, so they are decoded as UTF-8.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    for (const char *pais : {"", "P"}) {
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        // Each country gets a window of its own, built after PAIS is set and destroyed at the end
        // of the turn.
        FRMProveedores ventana;
        ventana.resize(1000, 680);
        ventana.show();
        ventana.Continuo();
        ventana.ProcesoAccion(QStringLiteral("M"));
        auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("TABDatos"));
        // Tab 0 is not captured. Four tabs for two countries make eight images.
        for (int pestana = 1; pestana <= 4; ++pestana) {
            pestanias->setCurrentIndex(pestana);
            // An empty country is written as AR, so the names run from
            // FRMProveedores-AR-Propiedades1.png to FRMProveedores-P-Propiedades4.png.
            const QString archivo = QStringLiteral("FRMProveedores-") +
                                    (*pais ? QString::fromLatin1(pais) : QStringLiteral("AR")) +
                                    QStringLiteral("-Propiedades") + QString::number(pestana) +
                                    QStringLiteral(".png");
            if (!GuardoCaptura(ventana, carpeta + archivo))
                estado = 1;
        }
    }
    // The arrays are shared by the whole program, so they are cleared before the member's number,
    // name and share are put in, and this happens before the dialog is built. PAIS is still "P"
    // here, as the loop left it.
    RutinasGenerales::LimpioParametros();
    RutinasGenerales::ParametrosTexto[0] = QStringLiteral("0000002");
    RutinasGenerales::ParametrosTexto[51] = QStringLiteral("Socio Uno S.R.L.");
    RutinasGenerales::ParametrosNumero[0] = 100;
    FRMProveedoresSoc socios;
    socios.show();
    if (!GuardoCaptura(socios, carpeta + QStringLiteral("FRMProveedoresSoc.png")))
        estado = 1;
    ConstantesInicio::CierroConexiones();
    return estado;
}
