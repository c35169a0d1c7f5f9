// Draws the bank statements window over a small SQLite company, on the list, on the details of
// a statement with its lines, on a line being modified and on the line tab ready to import, and
// saves them as PNG images:
// captura_extractos <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMExtractos.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_extractos <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    const QDate hoy = QDate::currentDate();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.PeriodoFondos.IngresoDesde = hoy.addDays(-30);
    DatosGenerales.PeriodoFondos.IngresoHasta = hoy.addDays(30);
    PerfilUsuario = QStringLiteral("ANA     9");
    DialogosDePrueba dialogos;

    const QVariant dia = hoy;
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,IMPUTABLE,"
                       "DATANET) VALUES ('BCO001','B','Banco Nación Cta. Cte.','L','S','01702')"));
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) VALUES "
                       "(?,'BCO001',12000,17230.75,'Resumen quincenal')"),
        {dia});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,NROCOMP,DH,"
                       "IMPORTE) VALUES (?,'BCO001','0001',?,'01','DB','00012345','D',15230.75)"),
        {dia, dia});
    ConexionGestion->Execute(
        QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,FECHARNG,CODEXT,CODCONT,NROCOMP,DH,"
                       "IMPORTE) VALUES (?,'BCO001','0002',?,'02','CB',NULL,'H',10000)"),
        {dia, dia});

    FRMExtractos ventana;
    ventana.resize(900, 600);
    ventana.show();
    int estado = 0;
    const auto capturo = [&](const char *archivo) {
        if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
            estado = 1;
    };
    capturo("FRMExtractos-Lista.png");
    ventana.Procesar(QStringLiteral("M"));
    capturo("FRMExtractos-Detalles.png");
    ventana.ProcesarRenglon(QStringLiteral("M"));
    capturo("FRMExtractos-Renglon.png");
    ventana.CancelarRenglon();
    ventana.TABDatos()->setCurrentIndex(1);
    ventana.ProcesarRenglon(QStringLiteral("N"));
    ventana.OPTModo()->setListIndex(1);
    capturo("FRMExtractos-Importacion.png");
    ventana.TABDatos()->setCurrentIndex(1);
    ventana.CancelarExtracto();
    ConstantesInicio::CierroConexiones();
    return estado;
}
