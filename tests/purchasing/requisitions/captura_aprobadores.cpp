// Draws the approvers window over a small SQLite company, on its grid and on both approval tabs
// of an approver being modified, and saves them as PNG images: captura_aprobadores <folder>.
// Run it under a display (Xvfb) to look at the real drawing.

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeCaptura.h"
#include "FRMAprobadores.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Builds a temporary company that has both a users file and approver rows, opens the approvers
// window on it and captures the window in three states: the grid, then the two tabs of an approver
// under modification. The states follow one another in a single window, so the order of the
// captures is the order of the steps. The exit code is 2 without a folder, and 1 if the company
// does not open or a capture fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_aprobadores <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    // The folder ends in a slash and is set before the users file is written, because GraboArchivo
    // gets its place from it.
    DirectorioEmpresaActual = empresa.path() + QLatin1Char('/');
    QList<ArchivoUsuarios::Usuario> usuarios;
    // Every name the rows below use is a user here: JEFE and SUBJEFE as approvers, GERENTE and
    // DIRECTOR as the superiors of JEFE.
    for (const char *nombre : {"JEFE", "SUBJEFE", "GERENTE", "DIRECTOR"}) {
        ArchivoUsuarios::Usuario u;
        u.Nombre = QLatin1String(nombre);
        usuarios << u;
    }
    ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, {}, usuarios,
                                  QStringLiteral("Usuarios"));

    // JEFE has all the approval columns filled, so both tabs have something to show, and has one
    // superior of TIPO 'R' and another of TIPO 'P'. SUBJEFE leaves the amounts and the e-mail
    // null.
    const char *const filas[] = {
        "INSERT INTO APROBADORES (USUARIO,NOMBRE,EMAIL,MONTO,CONDICION,TIPOAPROB,AVISOS,MONTOPAC,"
        "CONDICIONPAC,TIPOAPROBPAC,AVISOSPAC) VALUES ('JEFE','Juana Jefa','jefe@firma.com.ar',"
        "1500,'S','1','S',8000,'S','A','S')",
        "INSERT INTO APROBADORES (USUARIO,NOMBRE,TIPOAPROB,TIPOAPROBPAC) VALUES "
        "('SUBJEFE','Sergio Subjefe','2','3')",
        "INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES ('R','JEFE','GERENTE'),"
        "('P','JEFE','DIRECTOR')",
    };
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    // Goes to 1 on a failed capture and is not set back, so a later good capture cannot hide an
    // earlier failure.
    int estado = 0;
    {
        FRMAprobadores ventana;
        ventana.resize(1000, 680);
        ventana.show();
        const auto capturo = [&](const char *archivo) {
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        };
        capturo("FRMAprobadores-Grilla.png");
        // The grid has to be captured before this call, which takes the window into modification.
        ventana.ProcesoOpcion(QStringLiteral("M"));
        capturo("FRMAprobadores-Requerimientos.png");
        ventana.findChild<QTabWidget *>(QStringLiteral("TabAprobaciones"))->setCurrentIndex(1);
        capturo("FRMAprobadores-Planillas.png");
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
