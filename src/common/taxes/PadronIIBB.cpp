#include "PadronIIBB.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "RutinasDorselPadrones.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace PadronIIBB {

namespace {

// No line of the City's file is longer: twelve fields, the name of 60 among them.
constexpr qint64 kLineaMaxima = 1024;

QString campo(const QByteArray &bytes, int ancho)
{
    return CodePage::desdeWindows1252(bytes).trimmed().left(ancho).leftJustified(ancho);
}

bool esCuit(QByteArrayView cuit)
{
    if (cuit.size() != 11)
        return false;
    for (const char c : cuit)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A rate as the registries write it: digits with a decimal comma (a point read as the same).
// Checked by hand: a registry holds millions of them, two a line.
bool esAlicuota(QByteArrayView texto)
{
    const QByteArrayView t = texto.trimmed();
    const auto digitos = [&t](qsizetype desde, qsizetype hasta) {
        return std::all_of(t.begin() + desde, t.begin() + hasta,
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    qsizetype marca = t.indexOf(',');
    if (marca < 0)
        marca = t.indexOf('.');
    const qsizetype enteros = marca < 0 ? t.size() : marca;
    const qsizetype decimales = marca < 0 ? 0 : t.size() - marca - 1;
    return enteros >= 1 && enteros <= 3 && digitos(0, enteros) &&
           (marca < 0 || (decimales >= 1 && decimales <= 4 && digitos(marca + 1, t.size())));
}

QString noSeLee(const char *que, QByteArrayView valor)
{
    return QStringLiteral("%1 \"%2\" no se lee.")
        .arg(QString::fromUtf8(que), CodePage::desdeWindows1252(valor.toByteArray()));
}

} // namespace

LineasDanadas RevisoProvincia(QIODevice &archivo)
{
    LineasDanadas danadas;
    QByteArray buffer(kLineaMaxima + 2, Qt::Uninitialized);
    // The CUIT of the last line that had one; its fields are looked at where they lie in the
    // line read, without a copy: a registry holds millions of lines.
    char anterior[11];
    bool hayAnterior = false;
    qint64 numero = 0;
    while (true) {
        qint64 largo = archivo.readLine(buffer.data(), buffer.size());
        if (largo <= 0)
            break;
        ++numero;
        if (buffer[largo - 1] != '\n' && largo > kLineaMaxima) {
            // The rest of an overlong line is not a line of its own.
            while (largo > 0 && buffer[largo - 1] != '\n')
                largo = archivo.readLine(buffer.data(), buffer.size());
            danadas.Anoto(numero, QStringLiteral("pasa de %1 caracteres.").arg(kLineaMaxima));
            continue;
        }
        if (buffer[largo - 1] == '\n')
            --largo;
        if (largo > 0 && buffer[largo - 1] == '\r')
            --largo;
        const QByteArrayView linea(buffer.constData(), largo);
        if (const QString defecto =
                EsAsciiImprimible(linea)
                    ? QString()
                    : DefectoDeTexto(CodePage::desdeWindows1252(linea.toByteArray()));
            !defecto.isEmpty()) {
            danadas.Anoto(numero, defecto);
            continue;
        }
        if (linea.size() != Provincia::kLargoRegistro - 2) {
            danadas.Anoto(numero, QStringLiteral("tiene %1 caracteres y el registro lleva %2.")
                                      .arg(linea.size())
                                      .arg(Provincia::kLargoRegistro - 2));
            continue;
        }
        const QByteArrayView cuit = linea.sliced(27, 11);
        const bool conCuit = esCuit(cuit);
        if (!conCuit)
            danadas.Anoto(numero, noSeLee("el C.U.I.T.", cuit));
        else if (!esAlicuota(linea.sliced(45, 4)))
            danadas.Anoto(numero, noSeLee("la alícuota de percepción", linea.sliced(45, 4)));
        else if (!esAlicuota(linea.sliced(50, 4)))
            danadas.Anoto(numero, noSeLee("la alícuota de retención", linea.sliced(50, 4)));
        else if (hayAnterior && std::memcmp(cuit.data(), anterior, sizeof anterior) < 0)
            danadas.Anoto(numero,
                          QStringLiteral("su C.U.I.T. %1 viene después del %2: el padrón va en "
                                         "orden de C.U.I.T.")
                              .arg(QString::fromLatin1(cuit),
                                   QString::fromLatin1(anterior, qsizetype(sizeof anterior))));
        if (conCuit) {
            std::memcpy(anterior, cuit.data(), sizeof anterior);
            hayAnterior = true;
        }
    }
    return danadas;
}

qint64 Medio(qint64 bajo, qint64 alto)
{
    const qint64 suma = bajo + alto;
    const qint64 medio = suma / 2;
    return suma % 2 == 0 || medio % 2 == 0 ? medio : medio + 1;
}

Provincia::Provincia(QIODevice &archivo)
    : m_archivo(archivo), m_registros((archivo.size() + kLargoRegistro / 2) / kLargoRegistro)
{
    if (auto *f = qobject_cast<QFile *>(&archivo); f != nullptr && f->size() > 0) {
        m_largo = f->size();
        m_mapa = f->map(0, m_largo);
    }
}

QByteArray Provincia::registro(qint64 numero)
{
    if (m_mapa != nullptr) {
        const qint64 desde = (numero - 1) * kLargoRegistro;
        if (desde < 0 || desde >= m_largo)
            return {};
        // The record as it lies in the map, not copied: a lookup visits some twenty of them.
        return QByteArray::fromRawData(reinterpret_cast<const char *>(m_mapa) + desde,
                                       qsizetype(std::min(kLargoRegistro, m_largo - desde)));
    }
    if (!m_archivo.seek((numero - 1) * kLargoRegistro))
        return {};
    return m_archivo.read(kLargoRegistro);
}

std::optional<Contribuyente> Provincia::Busco(const QString &clave)
{
    const QByteArray latin1 = clave.toLatin1();
    const QByteArrayView buscada(latin1);
    qint64 bajo = 1;
    qint64 alto = m_registros;
    while (alto >= bajo) {
        const qint64 medio = Medio(bajo, alto);
        const QByteArray r = registro(medio);
        // The CUIT compared where it lies in the record; a short last record gives what it has.
        const qsizetype desde = std::min<qsizetype>(27, r.size());
        const QByteArrayView cuit =
            QByteArrayView(r).sliced(desde, std::min<qsizetype>(11, r.size() - desde));
        if (cuit == buscada)
            return Contribuyente{campo(r.mid(39, 1), 1), campo(r.mid(41, 1), 1),
                                 campo(r.mid(45, 4), 4), campo(r.mid(50, 4), 4)};
        if (buscada < cuit)
            alto = medio - 1;
        else
            bajo = medio + 1;
    }
    return std::nullopt;
}

std::optional<Contribuyente> Ciudad::Busco(const QString &clave) const
{
    const auto c = contribuyentes.constFind(clave);
    return c == contribuyentes.cend() ? std::nullopt : std::optional(*c);
}

Ciudad LeoCiudad(QIODevice &archivo, const std::function<bool(const QString &clave)> &interesa)
{
    Ciudad padron;
    qint64 numero = 0;
    while (!archivo.atEnd()) {
        ++numero;
        QByteArray linea = archivo.readLine(kLineaMaxima + 2);
        if (linea.size() > kLineaMaxima && !linea.endsWith('\n')) {
            // The rest of an overlong line is not a line of its own.
            while (!archivo.atEnd() && !linea.endsWith('\n'))
                linea = archivo.readLine(kLineaMaxima + 2);
            padron.danadas.Anoto(numero,
                                 QStringLiteral("pasa de %1 caracteres.").arg(kLineaMaxima));
            continue;
        }
        while (linea.endsWith('\n') || linea.endsWith('\r'))
            linea.chop(1);
        if (linea.trimmed().isEmpty())
            continue;
        if (const QString defecto = EsAsciiImprimible(linea)
                                        ? QString()
                                        : DefectoDeTexto(CodePage::desdeWindows1252(linea));
            !defecto.isEmpty()) {
            padron.danadas.Anoto(numero, defecto);
            continue;
        }
        const QList<QByteArray> campos = linea.split(';');
        const auto crudo = [&campos](int n) {
            return n < campos.size() ? campos[n].trimmed() : QByteArray();
        };
        const QByteArray cuit = crudo(3);
        if (!esCuit(cuit)) {
            padron.danadas.Anoto(numero, noSeLee("el C.U.I.T. del campo 4", cuit));
            continue;
        }
        if (!esAlicuota(crudo(7))) {
            padron.danadas.Anoto(numero, noSeLee("la alícuota de percepción", crudo(7)));
            continue;
        }
        if (!esAlicuota(crudo(8))) {
            padron.danadas.Anoto(numero, noSeLee("la alícuota de retención", crudo(8)));
            continue;
        }
        const auto de = [&campos](int n, int ancho) {
            return campo(n < campos.size() ? campos[n] : QByteArray(), ancho);
        };
        // The first line of a CUIT counts, as a find from the first row would meet it.
        const QString clave = QString::fromLatin1(cuit);
        if ((!interesa || interesa(clave)) && !padron.contribuyentes.contains(clave))
            padron.contribuyentes.insert(clave,
                                         Contribuyente{de(4, 1), de(5, 1), de(7, 4), de(8, 4)});
    }
    return padron;
}

ArchivoCiudad::~ArchivoCiudad()
{
    if (!m_copia.isEmpty())
        QFile::remove(m_copia);
}

bool ArchivoCiudad::Abro(const QString &ruta,
                         const std::function<bool(const QString &clave)> &interesa)
{
    QString copia = ruta;
    if (!RutinasSarvel::CopioPadronLimpio(copia))
        return false;
    m_copia = copia;
    const QFileInfo info(copia);
    if (!RutinasSarvel::EscriboSchemaPadron(info.absolutePath(), info.fileName())) {
        Dialogos::MsgBox(QStringLiteral("No se pudo escribir Schema.ini en ") + info.absolutePath(),
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo de Texto"));
        return false;
    }
    QFile f(copia);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::MsgBox(QStringLiteral("No se pudo abrir el archivo ") + copia,
                         Dialogos::Icono::Critico, QStringLiteral("Abrir Archivo de Texto"));
        return false;
    }
    m_padron = LeoCiudad(f, interesa);
    if (m_padron.danadas.Hay()) {
        Dialogos::MsgBox(m_padron.danadas.Texto(ruta), Dialogos::Icono::Critico,
                         QStringLiteral("Abrir Archivo de Texto"));
        return false;
    }
    return true;
}

} // namespace PadronIIBB
