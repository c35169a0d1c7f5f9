#pragma once

#include "BaseDePrueba.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "CopiaPorColumnas.h"
#include "EmpresaActual.h"
#include "EmpresaPorMotor.h"
#include "MedidaPorVuelta.h"
#include "PasoImportacion.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <functional>
#include <memory>

// What the consolidator's goods-voucher import benchmarks share: the file's vouchers written
// once, and the plain side that copies them by hand.
namespace ComprobantesPlanos {

// The company of such a bench on its engine, as EmpresaDelCaso takes it (`base`, `lista` and
// `error`): each bench's own makes it ready; the intermediate file and the folders go with it.
struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor)) {}
    ~Empresa()
    {
        Consolidador::ConexionTemporaria.reset();
        Consolidador::DirectorioTemporaria.clear();
        DirectorioEmpresaActual.clear();
    }
};

// The intermediate file made in the company's folder with the step's `tablas`, then the vouchers
// written into it as Cargo writes them.
bool Cargo(QSqlDatabase db, const QString &cabeza, const QString &item, int comprobantes, int items,
           const std::function<QString(int)> &articulo, QString &error);
inline bool Archivo(const QString &carpeta, const QStringList &tablas, const QString &cabeza,
                    const QString &item, int comprobantes, int items,
                    const std::function<QString(int)> &articulo, QString &error)
{
    Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
    Consolidador::ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
    if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"), carpeta)) {
        error = QStringLiteral("no se abrió el archivo intermedio");
        return false;
    }
    for (const QString &tabla : tablas)
        if (Consolidador::CreoTablaTemporaria(tabla) != QLatin1String("S")) {
            error = QStringLiteral("no se creó ") + tabla;
            return false;
        }
    return Cargo(Consolidador::ConexionTemporaria->ConexionActiva(), cabeza, item, comprobantes,
                 items, articulo, error);
}

// `comprobantes` vouchers of `items` items each into the file in one transaction: `cabeza` binds
// the date and the number, `item` the date, the number, the item, the article (`articulo` of
// the voucher's position times `items` plus the item's), its units (the item's number) and its
// price (1.25 a unit). The dates run over the first 28 days of December 2026.
inline bool Cargo(QSqlDatabase db, const QString &cabeza, const QString &item, int comprobantes,
                  int items, const std::function<QString(int)> &articulo, QString &error)
{
    db.transaction();
    QSqlQuery cabezas(db), renglones(db);
    bool ok = cabezas.prepare(cabeza) && renglones.prepare(item);
    for (int i = 0; i < comprobantes && ok; ++i) {
        const QDate fecha(2026, 12, 1 + i % 28);
        const QString numero = QString::number(i + 1).rightJustified(12, u'0');
        cabezas.addBindValue(fecha);
        cabezas.addBindValue(numero);
        ok = cabezas.exec();
        for (int n = 1; n <= items && ok; ++n) {
            renglones.addBindValue(fecha);
            renglones.addBindValue(numero);
            renglones.addBindValue(QString::number(n).rightJustified(4, u'0'));
            renglones.addBindValue(articulo(i * items + n));
            renglones.addBindValue(n);
            renglones.addBindValue(n * 1.25);
            ok = renglones.exec();
        }
    }
    if (!ok) {
        error = cabezas.lastError().text() + renglones.lastError().text();
        db.rollback();
        return false;
    }
    return db.commit();
}

// The plain import of the file's vouchers: read in key order; per voucher, in its own
// transaction of the company, the company looked up by key (a voucher found there fails the
// run), the header and its items inserted with every column, and each item handed to `item`
// (its row and columns) to write what it changes beside it. True when `esperados` were copied.
inline bool Copio(int esperados,
                  const std::function<bool(const QSqlQuery &, const QSqlRecord &)> &item)
{
    QSqlDatabase empresa = ConexionGestion->ConexionActiva();
    QSqlDatabase archivo = Consolidador::ConexionTemporaria->ConexionActiva();
    QSqlQuery cabezas(archivo), items(archivo);
    cabezas.setForwardOnly(true);
    if (!cabezas.exec(QStringLiteral("SELECT * FROM ITCABEZA ORDER BY FECEMISION, CODMOV, "
                                     "NROCOMP, LETRA")) ||
        !items.prepare(QStringLiteral("SELECT * FROM ITITEMS WHERE FECEMISION=? AND "
                                      "CODMOV=? AND NROCOMP=? AND LETRA=? ORDER BY ITEM")))
        return false;
    QSqlQuery busco(empresa), cabeza(empresa), renglon(empresa);
    const QSqlRecord columnas = cabezas.record();
    if (!busco.prepare(QStringLiteral("SELECT CODMOV FROM ITCABEZA WHERE FECEMISION=? AND "
                                      "CODMOV=? AND NROCOMP=? AND LETRA=?")) ||
        !PreparoCopia(cabeza, columnas, QStringLiteral("ITCABEZA")))
        return false;
    QSqlRecord columnasItem;
    int copiados = 0;
    while (cabezas.next()) {
        if (!empresa.transaction())
            return false;
        for (const char *columna : {"FECEMISION", "CODMOV", "NROCOMP", "LETRA"}) {
            const QVariant valor = cabezas.value(QString::fromLatin1(columna));
            busco.addBindValue(valor);
            items.addBindValue(valor);
        }
        if (!busco.exec() || busco.next() || !items.exec())
            return false;
        for (int i = 0; i < columnas.count(); ++i)
            cabeza.addBindValue(cabezas.value(i));
        if (!cabeza.exec())
            return false;
        if (columnasItem.isEmpty()) {
            columnasItem = items.record();
            if (!PreparoCopia(renglon, columnasItem, QStringLiteral("ITITEMS")))
                return false;
        }
        while (items.next()) {
            for (int i = 0; i < columnasItem.count(); ++i)
                renglon.addBindValue(items.value(i));
            if (!renglon.exec() || !item(items, columnasItem))
                return false;
        }
        if (!empresa.commit())
            return false;
        ++copiados;
    }
    return copiados == esperados;
}

// The program's side: each run one import of the step titled `titulo` by `Importacion`, which
// must end and add every one of `altas` vouchers.
template <class Importacion, class EmpresaDelBanco>
void MidoImportacion(benchmark::State &state, std::unique_ptr<EmpresaDelBanco> &empresa,
                     const QString &titulo, int altas)
{
    EmpresaDelBanco *e = EmpresaDelCaso(state, empresa);
    if (e == nullptr)
        return;
    MidoVueltas(state, *e, "la importación no terminó o no dio todas las altas", [&] {
        Importacion importacion;
        Consolidador::PasoImportacion paso(titulo);
        return paso.Corro(importacion.Paso()) == Consolidador::PasoImportacion::Fin::Terminado &&
               importacion.Altas() == altas;
    });
}

} // namespace ComprobantesPlanos
