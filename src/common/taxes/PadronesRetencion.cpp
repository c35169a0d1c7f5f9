#include "PadronesRetencion.h"

#include "CodePage.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesTextos.h"

#include <QIODevice>
#include <QRegularExpression>

namespace PadronesRetencion {

namespace {

// A list that other programs write is text: a NUL never stands in one.
bool textoDeLista(const QString &linea)
{
    return !linea.contains(QChar(u'\0'));
}

Fallo falloDeLinea(int numero, qsizetype linea, const char *que)
{
    return {numero, QStringLiteral("La línea ") + QString::number(linea + 1) + QLatin1Char(' ') +
                        QString::fromUtf8(que)};
}

QStringList camposGanancias(QString linea)
{
    linea.replace(QLatin1Char(';'), QLatin1Char('\t'));
    QStringList campos = linea.split(QLatin1Char('\t'));
    for (QString &c : campos)
        c = c.trimmed();
    return campos;
}

} // namespace

QString ClaveCuit(const QString &cuit)
{
    const QString ceros =
        QStringLiteral("00000000000") + RutinasGenerales::DejoSoloDigitos(cuit, QString());
    return ceros.right(11);
}

QString CuitConGuiones(const QString &cuit)
{
    return cuit.left(2) + QLatin1Char('-') + cuit.mid(2, 8) + QLatin1Char('-') + cuit.right(1);
}

Rechazo LeoListaGanancias(const QByteArray &contenido, ListaGanancias &lista, Fallo &fallo)
{
    lista.clear();
    if (contenido.size() <= 9)
        return Rechazo::Vacio;
    const QStringList lineas = CodePage::lineasDesdeWindows(contenido);
    qsizetype campos = 0;
    for (qsizetype n = 0; n < std::min<qsizetype>(6, lineas.size()); ++n)
        campos = std::max(campos, camposGanancias(lineas[n]).size());
    if (lineas.size() < 10 || campos < 4)
        return Rechazo::Corto;
    lista.reserve(lineas.size());
    for (qsizetype n = 0; n < lineas.size(); ++n) {
        if (!textoDeLista(lineas[n])) {
            fallo = falloDeLinea(5, n, "no es texto.");
            lista.clear();
            return Rechazo::Ilegible;
        }
        const QStringList f = camposGanancias(lineas[n]);
        if (f.size() > campos) {
            fallo = falloDeLinea(9, n, "tiene más campos que las seis primeras.");
            lista.clear();
            return Rechazo::Ilegible;
        }
        if (f.size() < 2 || f[1].isEmpty())
            continue;
        const QString clave = ClaveCuit(f[1]);
        if (lista.contains(clave))
            continue;
        ExclusionGanancias e;
        e.porcentaje = RutinasGenerales::ConviertoNumero(f.value(3));
        e.fechaTexto = f.value(9);
        e.vencimiento = RutinasGenerales::ConviertoFecha(e.fechaTexto, QStringLiteral("D"));
        lista.insert(clave, e);
    }
    return Rechazo::Ninguno;
}

ListaExclusionIva::ListaExclusionIva(QIODevice &archivo)
    : m_archivo(archivo), m_registros((archivo.size() + kLargoRegistro / 2) / kLargoRegistro)
{
}

QByteArray ListaExclusionIva::registro(qint64 numero)
{
    if (!m_archivo.seek((numero - 1) * kLargoRegistro))
        return {};
    return m_archivo.read(kLargoRegistro);
}

std::optional<ExclusionIva> ListaExclusionIva::Busco(const QString &clave)
{
    const QByteArray buscada = CodePage::aWindows1252(clave);
    qint64 bajo = 1, alto = m_registros;
    while (alto >= bajo) {
        const qint64 medio = (bajo + alto + 1) / 2;
        const QByteArray r = registro(medio);
        const QByteArray cuit = r.mid(1, 11);
        if (cuit == buscada) {
            ExclusionIva e;
            // Of a run of records of one CUIT the last one is the list's word.
            for (qint64 n = medio; n <= m_registros; ++n) {
                const QByteArray siguiente = n == medio ? r : registro(n);
                if (siguiente.mid(1, 11) != buscada)
                    break;
                e.porcentaje = RutinasGenerales::ConviertoNumero(
                    CodePage::desdeWindows1252(siguiente.mid(96, 12)));
                e.vencimiento = RutinasGenerales::ConviertoFecha(
                    CodePage::desdeWindows1252(siguiente.mid(85, 10)), QStringLiteral("D"));
            }
            return e;
        }
        if (buscada < cuit)
            alto = medio - 1;
        else
            bajo = medio + 1;
    }
    return std::nullopt;
}

Rechazo LeoListaAgentes(const QByteArray &contenido, QStringList &cuits)
{
    cuits.clear();
    if (contenido.size() <= 9)
        return Rechazo::Vacio;
    const QStringList lineas = CodePage::lineasDesdeWindows(contenido);
    const QStringList encabezado = lineas.value(0).split(QLatin1Char(';'));
    QString unido;
    for (const QString &c : encabezado)
        unido += c.trimmed();
    if (encabezado.size() < 5 ||
        unido != QLatin1String("CUITAGENTE DE RETENCIONFECHA ALTAFECHA BAJAINCISO"))
        return Rechazo::Danado;
    for (qsizetype n = 1; n < lineas.size(); ++n) {
        const QString cuit = lineas[n].section(QLatin1Char(';'), 0, 0).trimmed();
        if (!cuit.isEmpty() && textoDeLista(cuit))
            cuits << cuit;
    }
    return Rechazo::Ninguno;
}

Rechazo LeoListaRegimenes(const QByteArray &contenido, std::vector<LineaRegimen> &lineas,
                          Fallo &fallo)
{
    lineas.clear();
    if (contenido.size() <= 9)
        return Rechazo::Vacio;
    const QStringList texto = CodePage::lineasDesdeWindows(contenido);
    QString primerCampo;
    bool primera = true;
    for (qsizetype n = 0; n < texto.size(); ++n) {
        QString linea = texto[n].trimmed();
        if (linea.isEmpty())
            continue;
        if (!textoDeLista(linea)) {
            fallo = falloDeLinea(5, n, "no es texto.");
            lineas.clear();
            return Rechazo::Ilegible;
        }
        linea.remove(QLatin1Char('"'));
        QStringList f = linea.split(QLatin1Char(','));
        qsizetype regimen = -1;
        for (qsizetype i = 0; i < f.size(); ++i) {
            f[i] = f[i].trimmed();
            if (f[i].size() == 1)
                regimen = i;
        }
        if (primera) {
            primerCampo = f[0];
            primera = false;
        } else if (f[0] != primerCampo) {
            lineas.clear();
            return Rechazo::Danado;
        }
        static const QRegularExpression mesAnio(QStringLiteral("^\\d{2}/\\d{4}$"));
        const QDate periodo = regimen >= 2 && mesAnio.match(f[regimen - 2]).hasMatch()
                                  ? RutinasGenerales::ConviertoFecha(
                                        QStringLiteral("01/") + f[regimen - 2], QStringLiteral("D"))
                                  : QDate();
        if (f.size() < 2 || !periodo.isValid()) {
            fallo = falloDeLinea(9, n, "no tiene los campos esperados.");
            lineas.clear();
            return Rechazo::Ilegible;
        }
        lineas.push_back({f[1], f[regimen], periodo.addMonths(1).addDays(-1)});
    }
    return Rechazo::Ninguno;
}

} // namespace PadronesRetencion
