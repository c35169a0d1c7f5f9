#include "Complementos.h"

#include "ArchivoEmpresas.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QProcess>

namespace ConstantesInicio {

QList<Complemento> TablaComplementos;

namespace {

constexpr int kComandosMaximos = 25;
constexpr int kEntradasMaximas = 100;

// Every placeholder replaced in one pass, so that an inserted text is never searched again.
QString reemplazo(const QString &parte)
{
    const QString usuario =
        ConexionGestion ? ConexionGestion->AppUserLoggin.left(8).trimmed() : QString();
    QString salida;
    for (qsizetype i = 0; i < parte.size(); ++i) {
        if (parte[i] == QLatin1Char('%') && i + 2 < parte.size() &&
            parte[i + 2] == QLatin1Char('%')) {
            const QChar c = parte[i + 1];
            bool conocido = true;
            if (c == QLatin1Char('A'))
                salida += Registry::LeoRegistro(QStringLiteral("Varios"), QStringLiteral("Access"))
                              .trimmed();
            else if (c == QLatin1Char('P'))
                salida += DirectorioEmpresaActual;
            else if (c == QLatin1Char('Q'))
                salida += QCoreApplication::applicationDirPath() + QLatin1Char('/');
            else if (c == QLatin1Char('N'))
                salida += QLatin1Char('/') + EmpresaActual;
            else if (c == QLatin1Char('U'))
                salida += QLatin1Char('/') + usuario;
            else
                conocido = false;
            if (conocido) {
                i += 2;
                continue;
            }
        }
        salida += parte[i];
    }
    return salida;
}

} // namespace

void CargoComplementos()
{
    TablaComplementos.clear();
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE "
                       "CLAVE>='SI461' AND CLAVE<='SI462' ORDER BY CLAVE"),
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    int comandos = 0;
    for (; !rst.Eof() && comandos < kComandosMaximos && TablaComplementos.size() < kEntradasMaximas;
         rst.MoveNext()) {
        const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
        Complemento c{funcion.left(30).trimmed(), {}};
        if (c.caption.isEmpty())
            continue;
        if (!c.separador()) {
            c.comando = funcion.mid(30).trimmed();
            ++comandos;
        }
        TablaComplementos.append(c);
    }
}

QStringList ArmoComando(const QString &comando)
{
    QStringList partes = QProcess::splitCommand(comando);
    for (QString &parte : partes)
        parte = reemplazo(parte);
    return partes;
}

void EjecutoComplemento(int indice)
{
    if (indice < 0 || indice >= TablaComplementos.size())
        return;
    const QString comando = TablaComplementos[indice].comando.trimmed();
    if (comando.isEmpty())
        return;
    QStringList partes = ArmoComando(comando);
    const QString programa = partes.isEmpty() ? QString() : partes.takeFirst();
    if (programa.isEmpty() || !QProcess::startDetached(programa, partes))
        Dialogos::MsgBox(QStringLiteral("Aplicación ") + comando +
                             QStringLiteral(" Inexistente.\nVerifique el Path o el nombre."),
                         Dialogos::Icono::Critico, QStringLiteral("Ejecutar Complemento"));
}

} // namespace ConstantesInicio
