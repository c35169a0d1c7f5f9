// Draws the base ini editor (its company list and the company database's tab) and the about box
// and saves them as PNG images: captura_administracion <folder>. Run it under a display (Xvfb)
// to look at the real drawing.

#include "ArchivoEmpresas.h"
#include "EmpresaDeCaptura.h"
#include "FRMAbout.h"
#include "FRMConfigurarBaseIni.h"
#include "RutinasGeneralesVentanas.h"
#include "UltimaEmpresaUsuario.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// Builds a throwaway company list and one company's base ini in a temporary folder, then opens the
// windows on them and saves a picture of each view. The files, the list's folder and the last
// company used are all in place before the editor is constructed, because its constructor receives
// nothing. The exit code is 2 without an argument, and 1 when the setup or a picture fails.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_administracion <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir dir;
    qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    const QString lista = dir.path() + QStringLiteral("/lista/");
    const QString empresa = lista + QStringLiteral("central/");
    // Creates the list's folder too, as the company's lies inside it.
    if (!QDir().mkpath(empresa))
        return 1;
    RutinasGenerales::FijoDirectorioEmpresas(lista);
    // A short write counts as a failure; the file closes when the lambda returns.
    const auto escribo = [](const QString &ruta, const QByteArray &contenido) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
    };
    if (!escribo(lista + QStringLiteral("Tmo7Emp.dat"),
                 "Empresa Modelo,MODELO\\\r\nCentral S.A.," + empresa.toUtf8() + "\r\n") ||
        !escribo(empresa + QStringLiteral("Tmo7Base.ini"),
                 "[DATABASE]\r\nBASE=PostgreSQL\r\nARCHIVO=central\r\nSERVER=db.central\r\n"
                 "USUARIO=tmox\r\nCURSOR=2\r\nCURSORDATA=3\r\n[CONTABILIDAD]\r\n"
                 "BASE=Sin Conexion\r\n"))
        return 1;
    // The name matches the second entry of the list, the one whose folder really exists.
    ConstantesInicio::GraboUltimaEmpresa(QStringLiteral("Central S.A."));
    RutinasGenerales::InstaloComportamientoVentanas();

    int estado = 0;
    // A picture that fails only marks the exit code, so the remaining ones are still drawn.
    const auto capturo = [&](QWidget &ventana, const QString &archivo) {
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + archivo))
            estado = 1;
    };
    {
        FRMConfigurarBaseIni editor;
        auto *tabs = editor.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        capturo(editor, QStringLiteral("FRMConfigurarBaseIni-Empresas.png"));
        tabs->setCurrentIndex(1);
        capturo(editor, QStringLiteral("FRMConfigurarBaseIni-Gestion.png"));
        tabs->setCurrentIndex(2);
        capturo(editor, QStringLiteral("FRMConfigurarBaseIni-Contabilidad.png"));
        tabs->setCurrentIndex(3);
        capturo(editor, QStringLiteral("FRMConfigurarBaseIni-Seguimiento.png"));
    }
    {
        FRMAbout acerca;
        capturo(acerca, QStringLiteral("FRMAbout.png"));
    }
    return estado;
}
