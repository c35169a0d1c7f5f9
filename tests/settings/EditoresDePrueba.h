#pragma once

// What the tests of the master-table windows share: a company with the general data cleared,
// rows put into TABLAS, the keys of a family read back, the text boxes of a window typed into
// and read, the messages shown, and the statement interceptor and rights undone afterwards.

#include "Auditoria.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditorTablas.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"
#include "TablasFilas.h"

#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// One family's example as the screen leaves it: the row stored and, after the list click, the
// fields shown again.
struct CasoDeFamilia
{
    const char *nombre;
    int tab;
    std::function<void(EditorTablas &)> lleno;
    QString clave;
    QString funcion; // the start of its FUNCION
    std::function<void(EditorTablas &)> leido;
};

class EditoresDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales = {};
    }
    void TearDown() override
    {
        // A case skipped for want of its server has no connection.
        if (ConexionGestion)
            ConexionGestion->setInterceptor({});
        ControlDeClaves = false;
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}))
            << clave.toStdString();
    }
    QStringList textosMostrados() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }
    static void escribo(const EditorTablas &e, const QString &nombre, const QString &t)
    {
        e.Control<QLineEdit>(nombre)->setText(t);
    }
    static QString texto(const EditorTablas &e, const QString &nombre)
    {
        return e.Control<QLineEdit>(nombre)->text();
    }
    // The list line whose text begins so; -1 when none.
    static int lineaDe(EditorTablas &e, const QString &inicio);
    // Each case typed, saved without a message, its row checked and its list line clicked
    // again (the line that begins with the key's code, else the first).
    void corroCasos(EditorTablas &ventana, const std::vector<CasoDeFamilia> &casos)
    {
        for (const CasoDeFamilia &c : casos) {
            SCOPED_TRACE(c.nombre);
            ventana.SeleccionoTab(c.tab);
            dialogos.olvido();
            c.lleno(ventana);
            ASSERT_TRUE(ventana.Acepto()) << textosMostrados().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            const QString funcion = RutinasPemrin::LeoFuncionTablas(c.clave);
            ASSERT_FALSE(funcion.isEmpty()) << c.clave.toStdString();
            EXPECT_EQ(funcion.left(c.funcion.size()), c.funcion);
            ventana.LimpioCampos();
            ventana.MuestroFila(qMax(lineaDe(ventana, c.clave.mid(5)), 0));
            c.leido(ventana);
        }
    }
};

inline int EditoresDePrueba::lineaDe(EditorTablas &e, const QString &inicio)
{
    for (int i = 0; i < e.Lista()->count(); ++i)
        if (e.Lista()->item(i)->text().startsWith(inicio))
            return i;
    return -1;
}
